#include "ui/dish_boxes.h"

#include "calc/dish.h"
#include "calc/errors.h"
#include "ui/box_numbers.h"

#include <QLineEdit>

#include <limits>
#include <optional>

namespace {

using Texts = std::array<std::string, 5>;

void replaceText(QLineEdit &box, const QString &text) {
    box.selectAll();
    box.insert(text);
}

// Everything Calc. shows for the texts.
class ShownFigures : public orvessa::TDishOutput {
  public:
    void clearPoints() override { shown.clear(); }
    void addPoint(const std::string &line) override { shown.append(line).push_back('\n'); }
    void showGain(const std::string &text) override { shown.append("gain ").append(text); }
    void showWidth(const std::string &text) override { shown.append(" width ").append(text); }
    std::string shown;
};

std::optional<std::string> figuresOf(const Texts &texts) {
    ShownFigures output;
    try {
        orvessa::calcDish(texts[0], texts[1], texts[2], texts[3], texts[4], output);
    } catch (const orvessa::CalcError &) {
        return std::nullopt;
    }
    return output.shown;
}

// The text for the value at `box` of the five, which holds its every digit; leaves
// `texts` with the text chosen.
QString fewestDigits(double value, Texts &texts, std::size_t box) {
    const QString whole = boxText(value);
    const std::optional<std::string> wanted = figuresOf(texts);
    if (!wanted)
        return whole;
    for (int digits = 1; digits < std::numeric_limits<double>::max_digits10; ++digits) {
        const QString shorter = roundedBoxText(value, digits);
        if (shorter.size() >= whole.size())
            break;
        texts[box] = shorter.toStdString();
        if (figuresOf(texts) == wanted)
            return shorter;
    }
    texts[box] = whole.toStdString();
    return whole;
}

} // namespace

void calculateDish(const DishBoxes &boxes, double diameterCm, double focalRatio) {
    Texts texts = boxes.inputTexts();
    texts[0] = boxText(diameterCm).toStdString();
    texts[1] = boxText(focalRatio).toStdString();
    const QString diameter = fewestDigits(diameterCm, texts, 0);
    const QString ratio = fewestDigits(focalRatio, texts, 1);
    replaceText(*boxes.diameter, diameter);
    replaceText(*boxes.focalRatio, ratio);
    boxes.pressCalc();
}
