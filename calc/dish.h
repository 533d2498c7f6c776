#pragma once

#include <string>
#include <string_view>

namespace orvessa {

// Where calcDish shows its work: the point list and the two results.
class TDishOutput {
  public:
    virtual ~TDishOutput() = default;
    virtual void clearPoints() = 0;
    virtual void addPoint(const std::string &line) = 0;
    virtual void showGain(const std::string &text) = 0;
    virtual void showWidth(const std::string &text) = 0;
};

// The longest profile calcDish lists, centre and rim lines included; a longer one
// raises ETooManyPoints before the list is touched.
inline constexpr long maxProfileLines = 100000;

// The profile line for depth x at radial distance y: "%6.1f : %6.1f" of y, then x.
std::string dispXY(double x, double y);

// Reads diameter (cm), F/D, step (cm), efficiency (%) and frequency (GHz), lists the
// dish profile from centre to rim and shows gain (dB) and 3 dB beam width (degrees).
// A failure raises a CalcError at the step where it arises; what was shown by then
// stays shown.
void calcDish(std::string_view diameterText, std::string_view focalRatioText,
              std::string_view stepText, std::string_view efficiencyText,
              std::string_view gigahertzText, TDishOutput &output);

} // namespace orvessa
