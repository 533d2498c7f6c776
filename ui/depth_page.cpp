#include "ui/depth_page.h"

#include "measure/measure_text.h"
#include "measure/measured_boxes.h"
#include "measure/prime_focus_dish.h"
#include "ui/box_numbers.h"
#include "ui/offset_drawing.h"
#include "ui/page_parts.h"
#include "ui/value_list.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const ValueCaption captions[] = {
    {"焦点距離 f", "cm"},           {"F/D", ""},
    {"縁の半角 ψ0", "°"},           {"縁の面から焦点までの高さ (負: 皿の内側)", "cm"},
    {"縁から焦点までの距離", "cm"},
};

} // namespace

DepthPage::DepthPage(QWidget *parent, DishBoxes boxes) : QWidget(parent), boxes_(std::move(boxes)) {
    auto *form = new QFormLayout;
    diameterBox =
        addNumberBox(*this, *form, QString::fromUtf8(orvessa::box::diameter), QStringLiteral("cm"));
    depthBox =
        addNumberBox(*this, *form, QString::fromUtf8(orvessa::box::depth), QStringLiteral("cm"));
    values = new ValueList(this, captions);
    drawing = new OffsetDrawing(this);
    drawing->setMinimumSize(drawing->sizeHint());
    drawing->setAccessibleName(QStringLiteral("皿の断面: 深さと焦点"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    calculate = addButton(*this, *buttons, QStringLiteral("計算"), [this] { refresh(); });
    useButton =
        addButton(*this, *buttons, QStringLiteral("この皿を計算"), [this] { calculateThisDish(); });

    layOutPage(*this, form, values, drawing, buttons);
}

void DepthPage::refresh() {
    showDish(measuredDish());
}

void DepthPage::calculateThisDish() {
    const orvessa::PrimeFocusDish dish = measuredDish();
    showDish(dish);
    calculateDish(boxes_, numberIn(*diameterBox), dish.focalRatio);
    window()->close();
}

orvessa::PrimeFocusDish DepthPage::measuredDish() {
    values->blank();
    drawing->clear();
    return orvessa::measurePrimeFocusDish(numberIn(*diameterBox), numberIn(*depthBox));
}

void DepthPage::showDish(const orvessa::PrimeFocusDish &dish) {
    using namespace orvessa::measuredDecimals;
    const ShownNumber numbers[] = {
        {dish.focalLengthCm, cm},   {dish.focalRatio, ratio}, {dish.rimHalfAngleDeg, degree},
        {dish.focusAboveRimCm, cm}, {dish.rimToFocusCm, cm},
    };
    values->setNumbers(numbers);
    drawing->setPrimeFocusDish(numberIn(*diameterBox), dish.focalLengthCm, dish.rimToFocusCm);
}
