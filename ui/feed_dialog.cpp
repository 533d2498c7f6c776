#include "ui/feed_dialog.h"

#include "builder/angles.h"
#include "builder/expected_efficiency.h"
#include "builder/feed_curve_csv.h"
#include "builder/feed_pattern.h"
#include "builder/feed_report.h"
#include "calc/errors.h"
#include "calc/number_writer.h"
#include "ui/application.h"
#include "ui/box_numbers.h"
#include "ui/captioned_grid.h"
#include "ui/feed_plot.h"
#include "ui/pattern_panel.h"
#include "ui/placement.h"
#include "ui/scrolling.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

struct ValueRow {
    FeedValue value;
    const char *caption;
    const char *unit;
    int decimals;              // as --summary --feed writes them
    const char *tip = nullptr; // for a term a builder may not know
};

const ValueRow valueRows[] = {
    {FeedValue::rimHalfAngle, "縁の半角 ψ0", "°", 2, "焦点から見た皿の縁の角度 (軸から)"},
    {FeedValue::q, "給電の q", "", 4, "給電の電力パターンを cos^q θ としたときの指数"},
    {FeedValue::beamwidth10, "給電の -10 dB ビーム幅", "°", 2},
    {FeedValue::illumination, "照射効率", "%", 2, "開口面の照射の一様さ: 一様な照射で 100 %"},
    {FeedValue::spillover, "スピルオーバー効率", "%", 2,
     "給電の電力のうち皿に当たる割合: 残りは縁の外へこぼれる"},
    {FeedValue::aperture, "開口効率 (照射 × スピルオーバー)", "%", 2},
    {FeedValue::feedRimTaper, "縁での給電の減衰", "dB", 2,
     "縁の方向での給電の電力の、軸方向に対する減衰"},
    {FeedValue::edgeTaper, "エッジテーパ (空間損失を含む)", "dB", 2,
     "縁での照射の、中心に対する減衰: 縁までの距離が長い分の空間損失を含む"},
    {FeedValue::bestQ, "最適な給電の q", "", 4},
    {FeedValue::bestBeamwidth10, "最適な給電の -10 dB ビーム幅", "°", 2},
    {FeedValue::bestAperture, "最適な給電の開口効率", "%", 2},
    {FeedValue::expectedEfficiency, "見込みの総合効率", "%", 1,
     "開口効率から、その他の損失 (ブロッキング、鏡面の精度 (Ruze)、位相誤差など) を引いたもの"},
};

const ValueRow &rowOf(FeedValue value) {
    return valueRows[std::size_t(value)];
}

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

} // namespace

FeedDialog::FeedDialog(QWidget &window, DesignOfInputs designOfInputs, QLineEdit &efficiencyBox,
                       const DishBoxes &dishBoxes)
    : QDialog(&window), designOfInputs_(std::move(designOfInputs)), efficiencyBox_(efficiencyBox) {
    setWindowTitle(QStringLiteral("給電と効率"));
    // The window's font and colours, as a dialog inside it would have them.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(window.font());

    makeFields();
    plot = new FeedPlot(this);
    plot->setMinimumSize(plot->sizeHint());
    plot->setAccessibleName(QStringLiteral("給電の -10 dB ビーム幅に対する効率"));
    plot->feedChosen = [this](double beamwidth10Deg) {
        feedMeasure->setCurrentIndex(1);
        feedValue->setText(localFixed(beamwidth10Deg, rowOf(FeedValue::beamwidth10).decimals));
    };
    auto *body = new QHBoxLayout;
    body->addLayout(valueGrid());
    body->addWidget(plot, 1);

    pattern = new PatternPanel(this);
    shownDish = new QLabel(this);
    note = new QLabel(this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #c00000"));
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins({});
    contentLayout->addWidget(shownDish);
    contentLayout->addLayout(body, 1);
    contentLayout->addWidget(note);
    // Under the efficiencies it speaks of, above the pattern, which prices blockage,
    // defocus and the surface.
    contentLayout->addWidget(new QLabel(modelLimits, this));
    contentLayout->addWidget(pattern, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scrollingWithin(content), 1);
    layout->addWidget(buttonBox());
    QWidget *const tabOrder[] = {feedMeasure, feedValue, otherLoss, calculate, useButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    blank();
    feedValue->setFocus();

    for (QLineEdit *box : {dishBoxes.diameter, dishBoxes.focalRatio, feedValue, otherLoss})
        connect(box, &QLineEdit::textChanged, this, [this] { follow(); });
    connect(feedMeasure, &QComboBox::currentIndexChanged, this,
            [this](int measure) { convertFeedValue(measure); });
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
    CaptionedGrid grid(*this, 1);
    for (const ValueRow &shown : valueRows) {
        if (shown.value == FeedValue::expectedEfficiency)
            grid.addField(QStringLiteral("その他の損失"), otherLoss, QStringLiteral("dB"));
        values_[std::size_t(shown.value)] =
            grid.addValue(QString::fromUtf8(shown.caption), QString::fromUtf8(shown.unit),
                          shown.tip != nullptr ? QString::fromUtf8(shown.tip) : QString());
    }
    QGridLayout *finished = grid.finished();
    finished->addWidget(new QLabel(QStringLiteral("給電"), this), 0, 0);
    auto *feedRow = new QHBoxLayout;
    feedRow->addWidget(feedMeasure);
    feedRow->addWidget(feedValue);
    feedRow->addStretch();
    finished->addLayout(feedRow, 0, 1, 1, 2);
    return finished;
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
    shownDish->clear();
}

// While the user types, a text that does not read yet is no error worth a box.
void FeedDialog::follow() {
    try {
        refresh();
    } catch (const std::exception &error) {
        note->setText(QString::fromUtf8(error.what()));
    }
}

// The same feed in the measure now chosen, as that measure's value is shown.
void FeedDialog::convertFeedValue(int measure) {
    const int from = std::exchange(shownMeasure_, measure);
    try {
        const double q = orvessa::feedQOf(feedMeasures[from], numberIn(*feedValue));
        const bool byQ = feedMeasures[measure] == orvessa::FeedMeasure::q;
        feedValue->setText(
            byQ ? localFixed(q, rowOf(FeedValue::q).decimals)
                : localFixed(orvessa::beamwidth10DegOf(q), rowOf(FeedValue::beamwidth10).decimals));
    } catch (const std::exception &error) {
        feedValue->clear();
        note->setText(QStringLiteral("給電の値は換算できないので消しました: ") +
                      QString::fromUtf8(error.what()));
    }
}

void FeedDialog::refresh() {
    blank();
    note->clear();
    // The feed before the dish, as the console and the page read them.
    const double q =
        orvessa::feedQOf(feedMeasures[feedMeasure->currentIndex()], numberIn(*feedValue));
    const orvessa::DishDesign dish = designOfInputs_();
    const long double rim = orvessa::primeFocusRimHalfAngle(dish.focalRatio);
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
    shownDish->setText(QStringLiteral("直径 %1 cm、F/D %2 の皿")
                           .arg(boxText(dish.diameterCm), boxText(dish.focalRatio)));
    if (!plot->chosenMarkCentre())
        note->setText(QStringLiteral("この給電はグラフの幅 (40° から 170°) の外にあります"));
}

void FeedDialog::useEfficiency() {
    refresh();
    const std::string efficiency = orvessa::formatOneDecimal(expectedEfficiencyPct_, 0);
    if (efficiency == orvessa::formatOneDecimal(0.0, 0))
        throw orvessa::CalcError("ENotPhysical",
                                 "見込みの総合効率が 0 % になるので、効率(%) には書きません: "
                                 "この給電は皿をほとんど照らしません");
    efficiencyBox_.selectAll();
    efficiencyBox_.insert(QString::fromStdString(efficiency));
    accept();
}

QString FeedDialog::valueText(FeedValue value) const {
    return values_[std::size_t(value)]->text();
}

void openFeedDialog(QWidget &window, const DesignOfInputs &designOfInputs, QLineEdit &efficiencyBox,
                    const DishBoxes &dishBoxes) {
    auto *dialog = window.findChild<FeedDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new FeedDialog(window, designOfInputs, efficiencyBox, dishBoxes);
        placeBesideWindow(*dialog, window);
    }
    dialog->feedValue->setFocus();
    showInFront(*dialog);
    dialog->refresh();
}
