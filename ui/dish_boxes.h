#pragma once

#include <array>
#include <functional>
#include <string>

class QLineEdit;

// The window's diameter and F/D boxes, and a press of its Calc. button, through which
// a dish that was measured is calculated.
struct DishBoxes {
    QLineEdit *diameter;
    QLineEdit *focalRatio;
    std::function<void()> pressCalc;
    // The five texts Calc. reads, as the boxes hold them now.
    std::function<std::array<std::string, 5>()> inputTexts;
};

// Writes D and F/D into the boxes, where Ctrl+Z takes them back, and presses Calc.
// Each is written with the fewest digits that give the same list, gain and width as
// its every digit would (the boxes are too narrow for 17 digits), or with the
// shortest text that reads back to the same double where Calc. would refuse the dish.
void calculateDish(const DishBoxes &boxes, double diameterCm, double focalRatio);
