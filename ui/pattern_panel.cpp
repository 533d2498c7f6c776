#include "ui/pattern_panel.h"

#include "calc/errors.h"
#include "pattern/pattern_curve_csv.h"
#include "pattern/strut_count.h"
#include "ui/box_numbers.h"
#include "ui/captioned_grid.h"
#include "ui/pattern_plot.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>

namespace {

struct ValueRow {
    PatternValue value;
    const char *caption;
    const char *unit;
    int decimals; // as --pattern writes them
};

const ValueRow valueRows[] = {
    {PatternValue::gain, "パターンからの利得", "dBi", 2},
    {PatternValue::efficiency, "総合効率", "%", 2},
    {PatternValue::blockageLoss, "ブロッキング損失", "dB", 2},
    {PatternValue::defocusLoss, "焦点ずれ損失", "dB", 2},
    {PatternValue::ruzeLoss, "鏡面の誤差による損失", "dB", 2},
    {PatternValue::beamwidth3, "-3 dB ビーム幅", "°", 3},
    {PatternValue::beamwidth10, "-10 dB ビーム幅", "°", 3},
    {PatternValue::firstNull, "第 1 ヌル (軸から)", "°", 3},
    {PatternValue::firstSidelobeLevel, "第 1 サイドローブ", "dB", 2},
    {PatternValue::firstSidelobeAngle, "第 1 サイドローブ (軸から)", "°", 3},
    {PatternValue::focusTolerance, "0.1 dB を失う軸方向のずれ", "mm", 1},
    {PatternValue::beamDeviation, "ビーム偏向係数", "", 3},
};

constexpr int numberWidth = 80;

double valueOf(const orvessa::PatternFigures &f, PatternValue value) {
    switch (value) {
    case PatternValue::gain:
        return f.gainDbi;
    case PatternValue::efficiency:
        return 100 * f.efficiency;
    case PatternValue::blockageLoss:
        return f.blockageLossDb;
    case PatternValue::defocusLoss:
        return f.defocusLossDb;
    case PatternValue::ruzeLoss:
        return f.ruzeLossDb;
    case PatternValue::beamwidth3:
        return f.beamwidth3Deg;
    case PatternValue::beamwidth10:
        return f.beamwidth10Deg;
    case PatternValue::firstNull:
        return f.firstNullDeg;
    case PatternValue::firstSidelobeLevel:
        return f.firstSidelobeDb;
    case PatternValue::firstSidelobeAngle:
        return f.firstSidelobeDeg;
    case PatternValue::focusTolerance:
        return f.focusToleranceMm;
    case PatternValue::beamDeviation:
        break;
    }
    return f.beamDeviationFactor;
}

// An empty count box, or 0, is no struts.
std::optional<int> strutsIn(const QLineEdit &box) {
    return orvessa::strutCountOf(box.text().trimmed().isEmpty() ? 0 : numberIn(box));
}

} // namespace

PatternPanel::PatternPanel(QWidget *parent) : QWidget(parent) {
    makeBoxes();
    plot = new PatternPlot(this);
    plot->setMinimumSize(plot->sizeHint());
    error_ = new QLabel(this);
    error_->setWordWrap(true);
    auto *body = new QHBoxLayout;
    body->addLayout(valueGrid());
    body->addWidget(plot, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(body, 1);
    layout->addWidget(error_);
    clear();
}

void PatternPanel::makeBoxes() {
    blockage = new QLineEdit(QStringLiteral("0"), this);
    strutCount = new QLineEdit(QStringLiteral("0"), this);
    strutWidth = new QLineEdit(QStringLiteral("0"), this);
    defocus = new QLineEdit(QStringLiteral("0"), this);
    rms = new QLineEdit(QStringLiteral("0"), this);
    for (QLineEdit *box : {blockage, strutCount, strutWidth, defocus, rms})
        box->setFixedWidth(numberWidth);
    blockage->setAccessibleName(QStringLiteral("ブロッキングの直径 (cm)"));
    strutCount->setAccessibleName(QStringLiteral("支柱の数"));
    strutWidth->setAccessibleName(QStringLiteral("支柱の幅 (mm)"));
    defocus->setAccessibleName(QStringLiteral("焦点からの軸方向のずれ (mm)"));
    rms->setAccessibleName(QStringLiteral("鏡面の誤差 RMS (mm)"));
}

// The boxes, then the figures.
QGridLayout *PatternPanel::valueGrid() {
    CaptionedGrid grid(*this);
    grid.addField(QStringLiteral("ブロッキングの直径"), blockage, QStringLiteral("cm"));
    grid.addField(QStringLiteral("支柱の数"), strutCount, QString());
    grid.addField(QStringLiteral("支柱の幅"), strutWidth, QStringLiteral("mm"));
    grid.addField(QStringLiteral("焦点からの軸方向のずれ"), defocus, QStringLiteral("mm"));
    grid.addField(QStringLiteral("鏡面の誤差 RMS"), rms, QStringLiteral("mm"));
    for (const ValueRow &shown : valueRows)
        values_[std::size_t(shown.value)] =
            grid.addValue(QString::fromUtf8(shown.caption), QString::fromUtf8(shown.unit));
    return grid.finished();
}

void PatternPanel::clear() {
    for (QLabel *value : values_)
        value->clear();
    error_->clear();
    plot->clear();
}

void PatternPanel::refresh(const orvessa::DishDesign &dish, double feedQ) {
    clear();
    try {
        showPatternOf(dish, feedQ);
    } catch (const orvessa::CalcError &error) {
        error_->setText(QString::fromStdString(std::string(error.kind()) + ": " + error.what()));
    }
}

void PatternPanel::showPatternOf(const orvessa::DishDesign &dish, double feedQ) {
    const orvessa::DishPattern pattern(dish, {.feedQ = feedQ,
                                              .blockageCm = numberIn(*blockage),
                                              .strutCount = strutsIn(*strutCount),
                                              .strutWidthMm = numberIn(*strutWidth),
                                              .defocusMm = numberIn(*defocus),
                                              .rmsMm = numberIn(*rms)});
    const orvessa::PatternFigures &f = pattern.figures();
    for (const ValueRow &shown : valueRows)
        values_[std::size_t(shown.value)]->setText(
            localFixed(valueOf(f, shown.value), shown.decimals));
    plot->setPattern(orvessa::patternCurve(pattern),
                     {f.beamwidth3Deg, f.beamwidth10Deg, f.firstSidelobeDeg, f.firstSidelobeDb});
}

QString PatternPanel::valueText(PatternValue value) const {
    return values_[std::size_t(value)]->text();
}

QString PatternPanel::errorText() const {
    return error_->text();
}
