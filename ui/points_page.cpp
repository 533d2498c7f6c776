#include "ui/points_page.h"

#include "calc/number_reader.h"
#include "measure/fit_loss.h"
#include "measure/measure_text.h"
#include "measure/points_file.h"
#include "measure/wavelength.h"
#include "ui/application.h"
#include "ui/box_numbers.h"
#include "ui/busy_cursor.h"
#include "ui/page_parts.h"
#include "ui/profile_drawing.h"
#include "ui/value_list.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

const ValueCaption captions[] = {
    {"点の数", ""},
    {"焦点距離 f", "cm"},
    {"f の標準偏差", "cm"},
    {"頂点の r", "cm"},
    {"頂点の r の標準偏差", "cm"},
    {"頂点の z", "cm"},
    {"軸の傾き", "°"},
    {"軸の傾きの標準偏差", "°"},
    {"直径", "cm"},
    {"F/D", ""},
    {"法線誤差の RMS", "mm"},
    {"法線誤差の最大", "mm"},
    {"実効誤差の RMS (× cos(ψ/2))", "mm"},
    {"Ruze の利得損失", "dB"},
};
constexpr std::size_t pointsRow = 0;
constexpr std::size_t firstNumberRow = 1;
constexpr std::size_t ruzeRow = std::size(captions) - 1;

const QString depthsChoice = QStringLiteral("z は直定規の下の深さ (中心で最も深い)");

const QString pointsHint =
    QStringLiteral("# r z (cm)、1 行に 1 点: 「r z」か「r,z」、小数点は「.」");

// Pasted or dropped text that would make the points text larger than a points
// file may be is refused before the editor takes it. A UTF-16 unit is at least
// one byte of UTF-8, so that the count never refuses what the reader takes.
class PointsEdit : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void insertFromMimeData(const QMimeData *source) override {
        const qsizetype kept =
            document()->characterCount() - 1 - textCursor().selectedText().size();
        if (source->hasText() &&
            kept + source->text().size() > static_cast<qsizetype>(orvessa::mostPointsBytes)) {
            TApplication::showException(orvessa::pointsTextTooLarge());
            return;
        }
        QPlainTextEdit::insertFromMimeData(source);
    }
};

} // namespace

PointsPage::PointsPage(QWidget *parent, DishBoxes boxes)
    : QWidget(parent), boxes_(std::move(boxes)) {
    pointsText = new PointsEdit(this);
    pointsText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pointsText->setPlaceholderText(pointsHint);
    pointsText->setAccessibleName(QStringLiteral("実測点"));
    // Points are separated by spaces, never tabs typed by hand, so Tab moves on.
    pointsText->setTabChangesFocus(true);
    auto *form = new QFormLayout;
    gigahertzBox = addNumberBox(*this, *form, QStringLiteral("fGHz"), QStringLiteral("GHz"));
    gigahertzBox->setText(QString::fromStdString(boxes_.inputTexts()[4]));
    tiltBox = new QCheckBox(QStringLiteral("軸の傾きも当てはめる (測量した点群に)"), this);
    form->addRow(tiltBox);
    depthsBox = new QCheckBox(depthsChoice, this);
    form->addRow(depthsBox);
    values = new ValueList(this, captions);
    drawing = new ProfileDrawing(this);
    drawing->setMinimumSize(drawing->sizeHint());
    drawing->setAccessibleName(QStringLiteral("実測点、当てはめた放物線と法線誤差"));

    auto *fileRow = new QHBoxLayout;
    openButton =
        addButton(*this, *fileRow, QStringLiteral("ファイルを開く…"), [this] { openFile(); });
    fileRow->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    calculate = addButton(*this, *buttons, QStringLiteral("計算"), [this] { refresh(); });
    useButton =
        addButton(*this, *buttons, QStringLiteral("この皿を計算"), [this] { calculateThisDish(); });

    auto *entry = new QVBoxLayout;
    entry->addWidget(pointsText, 1);
    entry->addLayout(fileRow);
    entry->addLayout(form);
    auto *figures = new QVBoxLayout;
    figures->addWidget(values);
    figures->addWidget(drawing, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(entry);
    body->addLayout(figures, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void PointsPage::refresh() {
    fitted();
}

void PointsPage::calculateThisDish() {
    const orvessa::ProfileFit fit = fitted();
    calculateDish(boxes_, fit.diameterCm, fit.focalRatio);
    window()->close();
}

// The frequency is judged first, as --fit judges --ghz before it reads the file.
// A million points take a second to read and fit: the wait cursor says so.
orvessa::ProfileFit PointsPage::fitted() {
    const BusyCursor busy;
    values->blank();
    drawing->clear();
    // A blank box is a frequency not given, as --fit without --ghz: no Ruze loss.
    std::optional<double> wavelengthMm;
    if (!gigahertzBox->text().trimmed().isEmpty())
        wavelengthMm =
            orvessa::wavelengthMmAt(orvessa::StrToFloat(gigahertzBox->text().toStdString()));
    std::vector<orvessa::MeasuredPoint> points =
        orvessa::readMeasuredPoints(pointsText->toPlainText().toStdString());
    const orvessa::PointsZ z =
        depthsBox->isChecked() ? orvessa::PointsZ::depth : orvessa::PointsZ::height;
    orvessa::ProfileFit fit = orvessa::fitPoints(points, z, tiltBox->isChecked(),
                                                 "「" + depthsChoice.toStdString() + "」");
    showFit(fit, orvessa::fitLossDb(fit, wavelengthMm));
    drawing->setFit(std::move(points), fit);
    return fit;
}

void PointsPage::showFit(const orvessa::ProfileFit &fit, std::optional<double> ruzeLossDb) {
    using namespace orvessa::measuredDecimals;
    const ShownNumber numbers[] = {
        {fit.focalLengthCm, cm},     {fit.focalLengthSdCm, cm}, {fit.vertexRCm, cm},
        {fit.vertexRSdCm, cm},       {fit.vertexZCm, cm},       {fit.axisTiltDeg, degree},
        {fit.axisTiltSdDeg, degree}, {fit.diameterCm, cm},      {fit.focalRatio, ratio},
        {fit.rmsNormalMm, mm},       {fit.maxNormalMm, mm},     {fit.rmsEffectiveMm, mm},
    };
    values->setValue(pointsRow, QString::number(fit.points));
    values->setNumbers(numbers, firstNumberRow);
    if (ruzeLossDb)
        values->setValue(ruzeRow, localFixed(*ruzeLossDb, level));
}

void PointsPage::openFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("実測点を開く"), QString(),
        QStringLiteral("点の表 (*.txt *.csv *.dat);;すべてのファイル (*)"));
    if (!path.isEmpty())
        loadFile(path);
}

void PointsPage::loadFile(const QString &path) {
    const BusyCursor busy;
    pointsText->setPlainText(QString::fromStdString(orvessa::readPointsText(path.toStdString())));
    refresh();
}
