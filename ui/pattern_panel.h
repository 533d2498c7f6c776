#pragma once

#include "builder/dish_design.h"

#include <QWidget>

#include <array>
#include <cstddef>

class PatternPlot;
class QGridLayout;
class QLabel;
class QLineEdit;

// What the pattern panel shows, in its order.
enum class PatternValue : std::size_t {
    gain,
    efficiency,
    blockageLoss,
    defocusLoss,
    ruzeLoss,
    beamwidth3,
    beamwidth10,
    firstNull,
    firstSidelobeLevel,
    firstSidelobeAngle,
    focusTolerance,
    beamDeviation,
};
inline constexpr std::size_t patternValueCount = std::size_t(PatternValue::beamDeviation) + 1;

// The dish's beam from the feed, as --pattern reports it: boxes for what stands in
// front of the dish and how far the feed is off the focus, the figures, and the
// pattern plotted. A box or a dish the pattern cannot take shows its error in the
// panel, the figures and the plot blanked, and leaves the rest of the dialog as it is.
class PatternPanel : public QWidget {
  public:
    explicit PatternPanel(QWidget *parent = nullptr);

    void refresh(const orvessa::DishDesign &dish, double feedQ);
    void clear();

    QString valueText(PatternValue value) const;
    QString errorText() const;

    QLineEdit *blockage;
    QLineEdit *strutCount;
    QLineEdit *strutWidth;
    QLineEdit *defocus;
    QLineEdit *rms;
    PatternPlot *plot;

  private:
    void makeBoxes();
    QGridLayout *valueGrid();
    void showPatternOf(const orvessa::DishDesign &dish, double feedQ);

    std::array<QLabel *, patternValueCount> values_{};
    QLabel *error_;
};
