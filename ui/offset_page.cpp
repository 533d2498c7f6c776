#include "ui/offset_page.h"

#include "measure/measure_text.h"
#include "measure/measured_boxes.h"
#include "measure/offset_dish.h"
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
    {"オフセット角 α", "°"},
    {"親放物面の焦点距離 f", "cm"},
    {"f / 幅", ""},
    {"下の縁から焦点まで", "cm"},
    {"上の縁から焦点まで", "cm"},
    {"焦点の足 (長径に沿って下の縁から)", "cm"},
    {"縁の面から焦点までの高さ", "cm"},
    {"給電の傾き (親の軸から)", "°"},
    {"給電が照らす半角", "°"},
    {"相当する主焦点皿の F/D", ""},
    {"最も深い点 (下の縁から)", "cm"},
    {"親の頂点が皿の上にある", ""},
};
constexpr std::size_t vertexRow = std::size(captions) - 1;

} // namespace

OffsetPage::OffsetPage(QWidget *parent) : QWidget(parent) {
    auto *form = new QFormLayout;
    const QString cm = QStringLiteral("cm");
    widthBox = addNumberBox(*this, *form, QString::fromUtf8(orvessa::box::width), cm);
    heightBox = addNumberBox(*this, *form, QString::fromUtf8(orvessa::box::height), cm);
    depthBox = addNumberBox(*this, *form, QString::fromUtf8(orvessa::box::depth), cm);
    // An offset dish's rim is an ellipse: its narrow diameter, then its long one.
    widthBox->setPlaceholderText(QStringLiteral("狭い方の径"));
    heightBox->setPlaceholderText(QStringLiteral("長い方の径"));
    widthBox->setToolTip(QStringLiteral("縁の狭い方の径 (左右)"));
    heightBox->setToolTip(QStringLiteral("縁の長い方の径 (上下、下の縁から上の縁まで)"));
    depthBox->setToolTip(QStringLiteral("長い方の径に当てた直定規から皿の最も深い点まで"));
    values = new ValueList(this, captions);
    drawing = new OffsetDrawing(this);
    drawing->setMinimumSize(drawing->sizeHint());
    drawing->setAccessibleName(QStringLiteral("皿の側面図: 焦点と二本の巻尺"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    calculate = addButton(*this, *buttons, QStringLiteral("計算"), [this] { refresh(); });

    layOutPage(*this, form, values, drawing, buttons);
}

void OffsetPage::refresh() {
    values->blank();
    drawing->clear();
    const double widthCm = numberIn(*widthBox);
    const double heightCm = numberIn(*heightBox);
    const orvessa::OffsetDish dish =
        orvessa::measureOffsetDish(widthCm, heightCm, numberIn(*depthBox));
    using namespace orvessa::measuredDecimals;
    const ShownNumber numbers[] = {
        {dish.offsetAngleDeg, degree},    {dish.focalLengthCm, cm},
        {dish.focalRatioToWidth, ratio},  {dish.lowerRimToFocusCm, cm},
        {dish.upperRimToFocusCm, cm},     {dish.focusAlongRimCm, cm},
        {dish.focusAboveRimPlaneCm, cm},  {dish.feedTiltDeg, degree},
        {dish.feedHalfAngleDeg, degree},  {dish.equivalentFocalRatio, ratio},
        {dish.deepestFromLowerRimCm, cm},
    };
    values->setNumbers(numbers);
    values->setValue(vertexRow,
                     dish.parentVertexOnDish ? QStringLiteral("はい") : QStringLiteral("いいえ"));
    drawing->setDish(widthCm, heightCm, dish);
}
