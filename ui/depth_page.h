#pragma once

#include "measure/prime_focus_dish.h"
#include "ui/dish_boxes.h"

#include <QWidget>

class OffsetDrawing;
class QLineEdit;
class QPushButton;
class ValueList;

// 深さから: a prime-focus dish from its rim diameter and its depth under a straightedge
// across the whole rim, with the values --measured prints, and the dish drawn cut
// through its axis with the depth, the focus and the distances from the rims.
class DepthPage : public QWidget {
  public:
    DepthPage(QWidget *parent, DishBoxes boxes);

    // Reads the boxes and shows the dish; raises what reading or measuring raises,
    // with the values blanked.
    void refresh();

    // refresh, then the diameter and F/D into the window's boxes, and Calc.; then the
    // dialog closes, keeping its fields, as the feed dialog's この効率を使う does.
    void calculateThisDish();

    QLineEdit *diameterBox;
    QLineEdit *depthBox;
    ValueList *values;
    OffsetDrawing *drawing;
    QPushButton *calculate;
    QPushButton *useButton;

  private:
    orvessa::PrimeFocusDish measuredDish();
    void showDish(const orvessa::PrimeFocusDish &dish);

    DishBoxes boxes_;
};
