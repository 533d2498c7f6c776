#pragma once

#include "measure/profile_fit.h"
#include "ui/dish_boxes.h"

#include <QWidget>

#include <optional>

class ProfileDrawing;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ValueList;

// 実測点: a paraboloid fitted to the points of a section, pasted or opened from a
// file, with the values --fit prints and the points, the profile and their errors
// drawn.
class PointsPage : public QWidget {
  public:
    PointsPage(QWidget *parent, DishBoxes boxes);

    // Reads the points, the frequency, the tilt and depth choices, fits and shows the fit;
    // raises what reading or fitting raises, with the values and the drawing blanked.
    void refresh();

    // refresh, then the fitted diameter and F/D into the window's boxes, and Calc.;
    // then the dialog closes, keeping its fields.
    void calculateThisDish();

    // The file's points into the text, then refresh; raises EInOutError for a file
    // that cannot be read and ETooLarge for one past the reader's limits, with the
    // text left as it was.
    void loadFile(const QString &path);

    QPlainTextEdit *pointsText;
    QPushButton *openButton;
    QLineEdit *gigahertzBox;
    QCheckBox *tiltBox;
    QCheckBox *depthsBox; // z is a depth under a straightedge

    ValueList *values;
    ProfileDrawing *drawing;
    QPushButton *calculate;
    QPushButton *useButton;

  private:
    void openFile();
    orvessa::ProfileFit fitted();
    void showFit(const orvessa::ProfileFit &fit, std::optional<double> ruzeLossDb);

    DishBoxes boxes_;
};
