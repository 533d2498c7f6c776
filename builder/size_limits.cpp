#include "builder/size_limits.h"

#include "builder/design_errors.h"

#include <cmath>

namespace orvessa {

namespace {

constexpr double mmPerCm = 10;
const char *const tooWide = "型紙の幅が 1 km ";
const char *const tooTall = "型紙の高さが 1 km ";
const char *const tooManyDigits = "整数部が 18 桁";

struct Written {
    double value;
    const char *box;
};

void requireAllShort(std::initializer_list<Written> numbers) {
    for (const Written &number : numbers)
        requireShort(number.value, number.box);
}

} // namespace

void requireShort(long double value, const char *box) {
    if (!(std::fabs(value) < largestWritten))
        throw ENotPhysical::tooLargeFor(box, tooManyDigits);
}

void requireDrawable(const DishDesign &dish, const BuilderSummary &summary) {
    const double focus = summary.focalLengthCm * mmPerCm;
    const double rim = summary.dishDepthCm * mmPerCm;
    if (!(dish.diameterCm * mmPerCm <= largestDrawing))
        throw ENotPhysical::tooLargeFor("直径", tooWide);
    if (!(std::fmax(focus, rim) <= largestDrawing))
        throw ENotPhysical::tooLargeFor(focus >= rim ? "F/D" : "直径", tooTall);
    // D and the lengths are within the drawing already.
    requireAllShort(
        {{dish.focalRatio, "F/D"}, {dish.stepCm, "計算ステップ"}, {dish.frequencyGhz, "fGHz"}});
}

// The longest length is f + h, the largest of the wavelength's figures the mesh's
// opening; the angles and levels stay small.
void requireWritable(const DishDesign &dish, const BuilderSummary &summary) {
    const char *lengthBox = std::fabs(dish.diameterCm) < largestWritten ? "F/D" : "直径";
    requireAllShort({{summary.rimToFocusCm, lengthBox}, {summary.meshOpeningMm, "fGHz"}});
}

} // namespace orvessa
