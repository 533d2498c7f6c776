#pragma once

#include "ui/design_of_inputs.h"
#include "ui/dish_boxes.h"

class QLineEdit;
class QPlainTextEdit;

// The point list's context menu, opened by the right button, the Menu key or
// Shift+F10: the template entries, then 既存の皿…, which opens the existing-dish
// dialog, calculating through dishBoxes, then 給電と効率…, which opens the feed dialog
// for the design `designOfInputs` gives, following dishBoxes' boxes and writing into
// efficiencyBox. The dish comes before its feed.
void attachPointListMenu(QPlainTextEdit &list, DesignOfInputs designOfInputs,
                         QLineEdit &efficiencyBox, DishBoxes dishBoxes);
