#pragma once

#include "ui/design_of_inputs.h"
#include "ui/dish_boxes.h"

#include <QDialog>

#include <array>
#include <cstddef>

class FeedPlot;
class PatternPanel;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// What the feed dialog shows, in its order.
enum class FeedValue : std::size_t {
    rimHalfAngle,
    q,
    beamwidth10,
    illumination,
    spillover,
    aperture,
    feedRimTaper,
    edgeTaper,
    bestQ,
    bestBeamwidth10,
    bestAperture,
    expectedEfficiency,
};
inline constexpr std::size_t feedValueCount = std::size_t(FeedValue::expectedEfficiency) + 1;

// 給電と効率: how a cos^q feed at the focus lights the dish of the window's boxes, as
// --summary --feed reports it, with the efficiencies of every feed from 40° to 170°
// plotted, and the efficiency to expect once the losses the model leaves out are
// allowed for. Numbers are read and shown with the decimal separator of the boxes.
// It stays open beside the window and follows the window's diameter and F/D boxes and
// its own fields as they change, so that what it shows is always the dish it names.
class FeedDialog : public QDialog {
    Q_OBJECT

  public:
    FeedDialog(QWidget &window, DesignOfInputs designOfInputs, QLineEdit &efficiencyBox,
               const DishBoxes &dishBoxes);

    // Reads the dish, the feed and the other losses and shows what follows. Raises what
    // reading or the model raises, with every value and the plot blanked.
    void refresh();

    // refresh, then the expected efficiency, with one decimal, into the efficiency box,
    // where Ctrl+Z takes it back; then the dialog closes, keeping its fields for the
    // next time it opens. Refuses an efficiency that shows as 0.0, which Calc. cannot
    // take.
    void useEfficiency();

    QString valueText(FeedValue value) const;

    // The dish the values belong to, and why none are shown when a box does not read.
    QLabel *shownDish;
    QLabel *note;

    QComboBox *feedMeasure;
    QLineEdit *feedValue;
    QLineEdit *otherLoss;
    FeedPlot *plot;
    PatternPanel *pattern;
    QPushButton *calculate;
    QPushButton *useButton;

  private:
    void makeFields();
    QGridLayout *valueGrid();
    QDialogButtonBox *buttonBox();
    void blank();
    void follow();
    void convertFeedValue(int measure);

    DesignOfInputs designOfInputs_;
    QLineEdit &efficiencyBox_;
    std::array<QLabel *, feedValueCount> values_{};
    double expectedEfficiencyPct_ = 0;
    int shownMeasure_ = 0;
};

// Opens the window's feed dialog, made the first time, or brings it forward, and
// refreshes it; raises what refresh raises, with the dialog left open.
void openFeedDialog(QWidget &window, const DesignOfInputs &designOfInputs, QLineEdit &efficiencyBox,
                    const DishBoxes &dishBoxes);
