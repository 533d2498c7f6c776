#include "ui/feed_dialog.h"

#include "builder/angles.h"
#include "builder/expected_efficiency.h"
#include "builder/feed_curve_csv.h"
#include "builder/feed_pattern.h"
#include "builder/feed_report.h"
#include "calc/number_writer.h"
#include "ui/application.h"
#include "ui/box_numbers.h"
#include "ui/feed_plot.h"
#include "ui/pattern_panel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ValueRow {
    FeedValue value;
    const char *caption;
    const char *unit;
    int decimals; // as --summary --feed writes them
};

const ValueRow valueRows[] = {
    {FeedValue::rimHalfAngle, "縁の半角 ψ0", "°", 2},
    {FeedValue::q, "給電の q", "", 4},
    {FeedValue::beamwidth10, "給電の -10 dB ビーム幅", "°", 2},
    {FeedValue::illumination, "照射効率", "%", 2},
    {FeedValue::spillover, "スピルオーバー効率", "%", 2},
    {FeedValue::aperture, "開口効率 (照射 × スピルオーバー)", "%", 2},
    {FeedValue::feedRimTaper, "縁での給電の減衰", "dB", 2},
    {FeedValue::edgeTaper, "エッジテーパ (空間損失を含む)", "dB", 2},
    {FeedValue::bestQ, "最適な給電の q", "", 4},
    {FeedValue::bestBeamwidth10, "最適な給電の -10 dB ビーム幅", "°", 2},
    {FeedValue::bestAperture, "最適な給電の開口効率", "%", 2},
    {FeedValue::expectedEfficiency, "見込みの総合効率", "%", 1},
};

// The feed's measures in the order the list offers them.
const orvessa::FeedMeasure feedMeasures[] = {orvessa::FeedMeasure::q,
                                             orvessa::FeedMeasure::beamwidth10Deg};

constexpr int numberWidth = 80;

const QString modelLimits =
    QStringLiteral("このモデルは照射とスピルオーバーだけを扱い、ブロッキング、位相誤差、"
                   "交差偏波損失、鏡面の精度は含みません。");

using FeedValues = std::array<double, feedValueCount>;

FeedValues valuesOf(const orvessa::FeedReport &feed, long double rimHalfAngle,
                    double expectedEfficiency) {
    const orvessa::FeedIllumination &lit = feed.illumination;
    FeedValues values{};
    const auto set = [&values](FeedValue value, double number) {
        values[std::size_t(value)] = number;
    };
    set(FeedValue::rimHalfAngle, double(orvessa::degreesFrom(rimHalfAngle)));
    set(FeedValue::q, feed.q);
    set(FeedValue::beamwidth10, feed.beamwidth10Deg);
    set(FeedValue::illumination, 100 * lit.illuminationEfficiency);
    set(FeedValue::spillover, 100 * lit.spilloverEfficiency);
    set(FeedValue::aperture, 100 * lit.apertureEfficiency);
    set(FeedValue::feedRimTaper, lit.feedRimTaperDb);
    set(FeedValue::edgeTaper, lit.edgeTaperDb);
    set(FeedValue::bestQ, feed.bestQ);
    set(FeedValue::bestBeamwidth10, feed.bestBeamwidth10Deg);
    set(FeedValue::bestAperture, 100 * feed.bestApertureEfficiency);
    set(FeedValue::expectedEfficiency, 100 * expectedEfficiency);
    return values;
}

QLabel *rightAligned(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

FeedDialog::FeedDialog(QWidget &window, DesignOfInputs designOfInputs, QLineEdit &efficiencyBox)
    : QDialog(&window), designOfInputs_(std::move(designOfInputs)), efficiencyBox_(efficiencyBox) {
    setWindowTitle(QStringLiteral("給電と効率"));
    // The window's font and colours, as a dialog inside it would have them.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(window.font());

    makeFields();
    plot = new FeedPlot(this);
    plot->setMinimumSize(plot->sizeHint());
    auto *body = new QHBoxLayout;
    body->addLayout(valueGrid());
    body->addWidget(plot, 1);

    pattern = new PatternPanel(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(pattern, 1);
    layout->addWidget(new QLabel(modelLimits, this));
    layout->addWidget(buttonBox());
    blank();
    feedValue->setFocus();
}

void FeedDialog::makeFields() {
    feedMeasure = new QComboBox(this);
    feedMeasure->addItems({QStringLiteral("q"), QStringLiteral("-10 dB ビーム幅 (°)")});
    feedValue = new QLineEdit(QStringLiteral("2"), this);
    otherLoss = new QLineEdit(localFixed(orvessa::typicalOtherLossDb, 1), this);
    for (QLineEdit *number : {feedValue, otherLoss})
        number->setFixedWidth(numberWidth);
    feedMeasure->setAccessibleName(QStringLiteral("給電の与え方"));
    feedValue->setAccessibleName(QStringLiteral("給電"));
    otherLoss->setAccessibleName(QStringLiteral("その他の損失 (dB)"));
}

// The feed's fields, then the values, the loss's field just above what it gives.
QGridLayout *FeedDialog::valueGrid() {
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("給電"), this), 0, 0);
    auto *feedRow = new QHBoxLayout;
    feedRow->addWidget(feedMeasure);
    feedRow->addWidget(feedValue);
    feedRow->addStretch();
    grid->addLayout(feedRow, 0, 1, 1, 2);
    int row = 1;
    const auto addRow = [this, grid, &row](const QString &caption, QWidget *field,
                                           const QString &unit) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(new QLabel(unit, this), row, 2);
        ++row;
    };
    for (const ValueRow &shown : valueRows) {
        if (shown.value == FeedValue::expectedEfficiency)
            addRow(QStringLiteral("その他の損失"), otherLoss, QStringLiteral("dB"));
        const QString caption = QString::fromUtf8(shown.caption);
        const QString unit = QString::fromUtf8(shown.unit);
        QLabel *value = rightAligned(this);
        value->setAccessibleName(caption + QLatin1Char(' ') + unit);
        values_[std::size_t(shown.value)] = value;
        addRow(caption, value, unit);
    }
    grid->setRowStretch(row, 1);
    return grid;
}

QDialogButtonBox *FeedDialog::buttonBox() {
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    calculate = buttons->addButton(QStringLiteral("計算"), QDialogButtonBox::ActionRole);
    useButton = buttons->addButton(QStringLiteral("この効率を使う"), QDialogButtonBox::ApplyRole);
    calculate->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(calculate, &QPushButton::clicked, this, guarded([this] { refresh(); }));
    connect(useButton, &QPushButton::clicked, this, guarded([this] { useEfficiency(); }));
    return buttons;
}

void FeedDialog::blank() {
    for (QLabel *value : values_)
        value->clear();
    plot->clear();
    pattern->clear();
}

void FeedDialog::refresh() {
    blank();
    const orvessa::DishDesign dish = designOfInputs_();
    const long double rim = orvessa::primeFocusRimHalfAngle(dish.focalRatio);
    const double q =
        orvessa::feedQOf(feedMeasures[feedMeasure->currentIndex()], numberIn(*feedValue));
    const double loss = numberIn(*otherLoss);
    const orvessa::FeedReport feed = orvessa::reportFeed(rim, q);
    const double expected = orvessa::expectedEfficiency(feed.illumination.apertureEfficiency, loss);
    std::vector<orvessa::FeedCurvePoint> curve = orvessa::feedCurve(rim);

    const FeedValues numbers = valuesOf(feed, rim, expected);
    for (const ValueRow &shown : valueRows)
        values_[std::size_t(shown.value)]->setText(
            localFixed(numbers[std::size_t(shown.value)], shown.decimals));
    plot->setFeeds(std::move(curve),
                   {feed.beamwidth10Deg, 100 * feed.illumination.apertureEfficiency},
                   {feed.bestBeamwidth10Deg, 100 * feed.bestApertureEfficiency});
    expectedEfficiencyPct_ = numbers[std::size_t(FeedValue::expectedEfficiency)];
    pattern->refresh(dish, q);
}

void FeedDialog::useEfficiency() {
    refresh();
    efficiencyBox_.selectAll();
    efficiencyBox_.insert(
        QString::fromStdString(orvessa::formatOneDecimal(expectedEfficiencyPct_, 0)));
    accept();
}

QString FeedDialog::valueText(FeedValue value) const {
    return values_[std::size_t(value)]->text();
}

void openFeedDialog(QWidget &window, const DesignOfInputs &designOfInputs,
                    QLineEdit &efficiencyBox) {
    auto *dialog = window.findChild<FeedDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr)
        dialog = new FeedDialog(window, designOfInputs, efficiencyBox);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->refresh();
}
