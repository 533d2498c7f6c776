#pragma once

#include "ui/dish_boxes.h"

#include <QDialog>

class DepthPage;
class OffsetPage;
class PointsPage;
class QTabWidget;

// 既存の皿: a dish one already has, measured with a tape and a straightedge (深さから,
// オフセット) or point by point (実測点), with what the console's --measured, --offset
// and --fit print. Numbers are read and shown with the decimal separator of the
// window's boxes, the points with "." as a points file has them. It stays open beside
// the window, so that a dish can be measured again and again.
class ExistingDishDialog : public QDialog {
    Q_OBJECT

  public:
    ExistingDishDialog(QWidget &window, const DishBoxes &boxes);

    QTabWidget *pages;
    DepthPage *depthPage;
    OffsetPage *offsetPage;
    PointsPage *pointsPage;
};

// Opens the window's existing-dish dialog, made the first time, or brings it forward.
void openExistingDishDialog(QWidget &window, const DishBoxes &boxes);
