// The existing-dish dialog as the user drives it: from the point list's menu, through
// its three pages, into the diameter and F/D boxes and Calc.
#include "calc/decimal_separator.h"
#include "calc/dish.h"
#include "calc/number_reader.h"
#include "tests/ui/calc_presser.h"
#include "tests/ui/window_menu.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/box_numbers.h"
#include "ui/depth_page.h"
#include "ui/existing_dish_dialog.h"
#include "ui/offset_drawing.h"
#include "ui/offset_page.h"
#include "ui/points_page.h"
#include "ui/profile_drawing.h"
#include "ui/value_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace orvessa::test;

namespace {

QStringList valuesOf(const ValueList &values) {
    QStringList texts;
    for (std::size_t row = 0; row < values.size(); ++row)
        texts << values.text(row);
    return texts;
}

QStringList blankValues(const ValueList &values) {
    QStringList texts;
    for (std::size_t row = 0; row < values.size(); ++row)
        texts << QString();
    return texts;
}

// The list calcDish makes of the five texts, apart from the window.
class ListOnly : public orvessa::TDishOutput {
  public:
    void clearPoints() override { list.clear(); }
    void addPoint(const std::string &line) override {
        list += QString::fromStdString(line) + QLatin1Char('\n');
    }
    void showGain(const std::string &text) override { gain = QString::fromStdString(text); }
    void showWidth(const std::string &text) override { width = QString::fromStdString(text); }
    QString list;
    QString gain;
    QString width;
};

QString listOf(const std::array<std::string, 5> &t) {
    ListOnly output;
    orvessa::calcDish(t[0], t[1], t[2], t[3], t[4], output);
    return output.list;
}

// All the window shows for the texts: the list, the gain and the width.
QStringList shownOf(const std::array<std::string, 5> &t) {
    ListOnly output;
    orvessa::calcDish(t[0], t[1], t[2], t[3], t[4], output);
    return {output.list, output.gain, output.width};
}

double readBack(const QString &text) {
    const orvessa::ReadResult read =
        orvessa::readNumber(text.toStdString(), orvessa::decimalSeparator());
    return read.valid ? orvessa::toDouble(read.value) : std::nan("");
}

// Points of z = z0 + (r - r0)^2 / (4 f) at every step from `from` to `to`, "." always.
QString parabolaPoints(double f, double r0, double z0, int from, int to, int step) {
    QString text = QStringLiteral("r z\n");
    for (int r = from; r <= to; r += step)
        text +=
            QStringLiteral("%1 %2\n").arg(r).arg(z0 + (r - r0) * (r - r0) / (4 * f), 0, 'g', 17);
    return text;
}

// The 1 m dish read every 10 cm that the console's worked example fits.
const QString straightedgeReadings = QStringLiteral("# r z, cm\n"
                                                    "-50 16.43\n-40 10.56\n-30 6.32\n-20 3.09\n"
                                                    "-10 0.89\n0 0.30\n10 0.97\n20 2.52\n"
                                                    "30 5.54\n40 10.05\n50 15.43\n");

// The digits of a number's text from its first that is not 0.
int significantDigits(const QString &text) {
    int digits = 0;
    for (const QChar c : text)
        if (c.isDigit() && (digits > 0 || c != QLatin1Char('0')))
            ++digits;
    return digits;
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QString textOf(QPointF point) {
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// Whether the colour is drawn within `reach` pixels of the point.
bool colourNear(const QImage &image, QPointF point, const QColor &colour, int reach = 1) {
    const QPoint centre = (point * image.devicePixelRatio()).toPoint();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.rect().contains(centre + QPoint(dx, dy)) &&
                image.pixelColor(centre + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

} // namespace

class ExistingDishDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TForm1> form;

    // Chooses 既存の皿… from the list's menu as the user does; the dialog it opened.
    ExistingDishDialog *openDialog() {
        closingBoxes([this] { QVERIFY(chooseListEntry(*form, QStringLiteral("既存の皿…"))); });
        return form->findChild<ExistingDishDialog *>();
    }

    static void showPage(ExistingDishDialog &dialog, QWidget *page) {
        dialog.pages->setCurrentWidget(page);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

  private slots:
    void init() {
        form = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() {
        form.reset();
        orvessa::setDecimalSeparator(".");
    }

    void comesBeforeTheFeedEntry() {
        QMenu *opened = openListMenu(*form);
        QVERIFY(opened != nullptr);
        const QStringList entries = entriesOf(*opened);
        closeMenu(*opened);
        QCOMPARE(
            entries.mid(entries.size() - 5),
            (QStringList{QStringLiteral("型紙を印刷…"), QStringLiteral("型紙を保存…"), QString(),
                         QStringLiteral("既存の皿…"), QStringLiteral("給電と効率…")}));
    }

    void opensOnceBesideTheWindow() {
        ExistingDishDialog *dialog = openDialog();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(openDialog(), dialog);
        QCOMPARE(form->findChildren<ExistingDishDialog *>().size(), 1);
        QStringList tabs;
        for (int i = 0; i < dialog->pages->count(); ++i)
            tabs << dialog->pages->tabText(i);
        QCOMPARE(tabs, (QStringList{QStringLiteral("深さから"), QStringLiteral("オフセット"),
                                    QStringLiteral("実測点")}));
    }

    // Enter in a box calculates the page it is on.
    void calculatesOnEnter() {
        ExistingDishDialog &dialog = *openDialog();
        showPage(dialog, dialog.offsetPage);
        dialog.offsetPage->widthBox->setText(QStringLiteral("46"));
        dialog.offsetPage->heightBox->setText(QStringLiteral("50"));
        dialog.offsetPage->depthBox->setText(QStringLiteral("4.3"));
        dialog.offsetPage->depthBox->setFocus();
        QTest::keyClick(dialog.offsetPage->depthBox, Qt::Key_Return);
        QCOMPARE(dialog.offsetPage->values->text(0), QStringLiteral("23.07"));
        QCOMPARE(dialog.depthPage->values->text(0), QString());
    }

    void showsADishFromItsDepth_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("worked") << "."
                                << "100"
                                << "15.625"
                                << QStringList{"40.000", "0.4000", "64.01", "24.375", "55.625"};
        QTest::newRow("with the comma")
            << ","
            << "100"
            << "15,625" << QStringList{"40,000", "0,4000", "64,01", "24,375", "55,625"};
        // f = 3600 / 320 = 11.25, inside a dish 20 deep; 2 atan(60 / 45) = 106.26°.
        QTest::newRow("a deep dish")
            << "."
            << "60"
            << "20" << QStringList{"11.250", "0.1875", "106.26", "-8.750", "31.250"};
    }

    void showsADishFromItsDepth() {
        QFETCH(QString, separator);
        QFETCH(QString, diameter);
        QFETCH(QString, depth);
        QFETCH(QStringList, values);
        orvessa::setDecimalSeparator(separator.toStdString());
        DepthPage &page = *openDialog()->depthPage;
        page.diameterBox->setText(diameter);
        page.depthBox->setText(depth);
        QCOMPARE(closingBoxes([&page] { page.calculate->click(); }).count, 0);
        QCOMPARE(valuesOf(*page.values), values);
    }

    void showsAnOffsetDish_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QStringList>("values");
        const QStringList worked{"23.07",  "28.295", "0.6151", "28.306", "47.902", "10.066",
                                 "26.456", "40.90",  "38.65",  "0.7128", "23.168", "いいえ"};
        QTest::newRow("worked") << "." << QStringList{"46", "50", "4.3"} << worked;
        QStringList withComma = worked;
        withComma.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
        QTest::newRow("with the comma") << "," << QStringList{"46", "50", "4,3"} << withComma;
        // A round rim: no tilt, the parent's vertex in the middle, f = 50^3 / (16 5 50),
        // both tapes f + 25^2 / (4 f), the half-angle 2 atan(25 / 62.5).
        QTest::newRow("a round rim")
            << "." << QStringList{"50", "50", "5"}
            << QStringList{"0.00",   "31.250", "0.6250", "36.250", "36.250", "25.000",
                           "26.250", "0.00",   "43.60",  "0.6250", "25.000", "はい"};
    }

    void showsAnOffsetDish() {
        QFETCH(QString, separator);
        QFETCH(QStringList, readings);
        QFETCH(QStringList, values);
        orvessa::setDecimalSeparator(separator.toStdString());
        OffsetPage &page = *openDialog()->offsetPage;
        page.widthBox->setText(readings.at(0));
        page.heightBox->setText(readings.at(1));
        page.depthBox->setText(readings.at(2));
        QCOMPARE(closingBoxes([&page] { page.calculate->click(); }).count, 0);
        QCOMPARE(valuesOf(*page.values), values);
    }

    // The drawing is made from the parent paraboloid, the values from their formulas:
    // where its marks fall must agree with the values the page shows.
    void drawsTheOffsetDishWhereItsValuesSay() {
        ExistingDishDialog &dialog = *openDialog();
        OffsetPage &page = *dialog.offsetPage;
        showPage(dialog, &page);
        page.widthBox->setText(QStringLiteral("46"));
        page.heightBox->setText(QStringLiteral("50"));
        page.depthBox->setText(QStringLiteral("4.3"));
        page.calculate->click();
        const OffsetDrawing &drawing = *page.drawing;
        const auto scale = drawing.pixelsPerCm();
        QVERIFY(scale && *scale > 1);
        const auto value = [&page](std::size_t row) { return readBack(page.values->text(row)); };
        const QPointF lower = drawing.lowerRimMark();
        const QPointF upper = drawing.upperRimMark();
        const QPointF focus = drawing.focusMark();
        // Shown to 0.001 cm; the marks are exact.
        const double shownCm = 0.0005 + 1e-9;
        QVERIFY(std::abs(distance(lower, upper) / *scale - 50) < 1e-9);
        QVERIFY(std::abs(distance(lower, focus) / *scale - value(3)) < shownCm);
        QVERIFY(std::abs(distance(upper, focus) / *scale - value(4)) < shownCm);
        const QPointF along = (upper - lower) / distance(lower, upper);
        const QPointF toFocus = focus - lower;
        const double focusAlong = QPointF::dotProduct(toFocus, along) / *scale;
        const double focusAbove = (toFocus.x() * along.y() - toFocus.y() * along.x()) / *scale;
        QVERIFY2(std::abs(focusAlong - value(5)) < shownCm, qPrintable(textOf(focus)));
        QVERIFY2(std::abs(focusAbove - value(6)) < shownCm, qPrintable(textOf(focus)));
        // The deepest point, found where the dish's slope is the straightedge's, lies as
        // deep as measured, where the formula puts it.
        const QPointF deepest = drawing.deepestMark() - lower;
        QVERIFY(std::abs(QPointF::dotProduct(deepest, along) / *scale - value(10)) < shownCm);
        QVERIFY(std::abs((deepest.y() * along.x() - deepest.x() * along.y()) / *scale - 4.3) <
                1e-9);
        QVERIFY(drawing.rect().contains(focus.toPoint()));
        QVERIFY(drawing.rect().contains(drawing.deepestMark().toPoint()));

        const QImage image = page.drawing->grab().toImage();
        QVERIFY(colourNear(image, focus, offsetDrawingColours::focus, 0));
        QVERIFY(colourNear(image, lower + (focus - lower) / 3, offsetDrawingColours::tape));
        QVERIFY(colourNear(image, upper + (focus - upper) / 3, offsetDrawingColours::tape));
        QVERIFY(colourNear(image, drawing.deepestMark(), offsetDrawingColours::dish));
        QVERIFY(colourNear(image, (drawing.deepestMark() + drawing.deepestFootMark()) / 2,
                           offsetDrawingColours::depth));
    }

    void startsTheFrequencyFromTheWindowsAndTabsOutOfThePoints() {
        form->EdGHz->setText(QStringLiteral("10.368"));
        ExistingDishDialog &dialog = *openDialog();
        PointsPage &page = *dialog.pointsPage;
        showPage(dialog, &page);
        QCOMPARE(page.gigahertzBox->text(), QStringLiteral("10.368"));
        page.pointsText->setPlainText(QStringLiteral("0 0"));
        page.pointsText->setFocus();
        QTest::keyClick(page.pointsText, Qt::Key_Tab);
        QCOMPARE(page.pointsText->toPlainText(), QStringLiteral("0 0"));
        QVERIFY(dialog.focusWidget() != page.pointsText);
    }

    // Cut through its axis: the focus as high over the straightedge as the values say,
    // each rim as far from it, the depth at the centre.
    void drawsTheDishFromItsDepth() {
        ExistingDishDialog &dialog = *openDialog();
        DepthPage &page = *dialog.depthPage;
        page.diameterBox->setText(QStringLiteral("100"));
        page.depthBox->setText(QStringLiteral("15.625"));
        QCOMPARE(closingBoxes([&page] { page.calculate->click(); }).count, 0);
        const OffsetDrawing &drawing = *page.drawing;
        const auto scale = drawing.pixelsPerCm();
        QVERIFY(scale && *scale > 1);
        const QPointF lower = drawing.lowerRimMark();
        const QPointF upper = drawing.upperRimMark();
        const QPointF focus = drawing.focusMark();
        const auto value = [&page](std::size_t row) { return readBack(page.values->text(row)); };
        const double shownCm = 0.0005 + 1e-9;
        QVERIFY(std::abs(distance(lower, upper) / *scale - 100) < 1e-9);
        QVERIFY(std::abs((lower.y() - focus.y()) / *scale - value(3)) < shownCm);
        QVERIFY(std::abs(distance(lower, focus) / *scale - value(4)) < shownCm);
        QVERIFY(std::abs(distance(upper, focus) / *scale - value(4)) < shownCm);
        QVERIFY(std::abs((drawing.deepestMark().y() - lower.y()) / *scale - 15.625) < 1e-9);
        QVERIFY(std::abs(drawing.deepestMark().x() - (lower.x() + upper.x()) / 2) < 1e-9);
        for (const OffsetDrawing::Label &label : drawing.labels())
            QVERIFY2(QRectF(drawing.rect()).contains(label.box), qPrintable(label.text));
        page.depthBox->setText(QStringLiteral("x"));
        QCOMPARE(closingBoxes([&page] { page.calculate->click(); }).count, 1);
        QVERIFY(!drawing.pixelsPerCm());
    }

    void keepsEveryLabelInsideTheDrawing_data() {
        QTest::addColumn<QStringList>("tapes");
        QTest::newRow("worked") << QStringList{"46", "50", "4.3"};
        QTest::newRow("deep") << QStringList{"46", "50", "12"};
        QTest::newRow("much longer than wide") << QStringList{"40", "90", "6"};
        QTest::newRow("round") << QStringList{"60", "60", "5"};
    }

    // Each tape's whole length, the rims, the depth and the focus, all in view.
    void keepsEveryLabelInsideTheDrawing() {
        QFETCH(QStringList, tapes);
        ExistingDishDialog &dialog = *openDialog();
        OffsetPage &page = *dialog.offsetPage;
        showPage(dialog, &page);
        page.widthBox->setText(tapes[0]);
        page.heightBox->setText(tapes[1]);
        page.depthBox->setText(tapes[2]);
        QCOMPARE(closingBoxes([&page] { page.calculate->click(); }).count, 0);
        const std::vector<OffsetDrawing::Label> labels = page.drawing->labels();
        QCOMPARE(labels.size(), std::size_t(6));
        QCOMPARE(labels[0].text, page.values->text(3) + QStringLiteral(" cm"));
        QCOMPARE(labels[1].text, page.values->text(4) + QStringLiteral(" cm"));
        QVERIFY2(labels[4].text.contains(tapes[2]), qPrintable(labels[4].text));
        const QRectF drawn = page.drawing->rect();
        const QFontMetricsF metrics(page.drawing->font());
        for (const OffsetDrawing::Label &label : labels) {
            QVERIFY2(drawn.contains(label.box), qPrintable(label.text));
            QVERIFY2(label.box.width() >= metrics.horizontalAdvance(label.text),
                     qPrintable(label.text));
        }
    }

    void fitsPastedPoints_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("gigahertz");
        QTest::addColumn<bool>("tilt");
        QTest::addColumn<QStringList>("values");
        // Without noise the fit gives the parabola back, all errors nil.
        QTest::newRow("a parabola off the centre")
            << "." << parabolaPoints(40, 1.5, 0.3, -50, 50, 10) << "" << false
            << QStringList{"11",   "40.000",  "0.000",  "1.500", "0.000", "0.300", "0.00",
                           "0.00", "103.000", "0.3883", "0.00",  "0.00",  "0.00",  ""};
        QTest::newRow("one side of the axis, with the comma")
            << "," << parabolaPoints(25, 0, 2, 0, 40, 5) << "" << false
            << QStringList{"9",    "25,000", "0,000",  "0,000", "0,000", "2,000", "0,00",
                           "0,00", "80,000", "0,3125", "0,00",  "0,00",  "0,00",  ""};
        QTest::newRow("tilted fit of an upright parabola")
            << "." << parabolaPoints(40, -2, 1, -50, 50, 5) << "" << true
            << QStringList{"21",   "40.000",  "0.000",  "-2.000", "0.000", "1.000", "0.00",
                           "0.00", "104.000", "0.3846", "0.00",   "0.00",  "0.00",  ""};
        // The console's worked example, with Ruze's loss at 10.368 GHz.
        QTest::newRow("read under a straightedge")
            << "." << straightedgeReadings << "10.368" << false
            << QStringList{"11",   "39.994",  "0.268",  "0.762", "0.095", "0.300", "0.00",
                           "0.00", "101.545", "0.3939", "0.94",  "1.36",  "0.90",  "0.66"};
        QTest::newRow("the frequency with the comma")
            << "," << straightedgeReadings << "10,368" << false
            << QStringList{"11",   "39,994",  "0,268",  "0,762", "0,095", "0,300", "0,00",
                           "0,00", "101,545", "0,3939", "0,94",  "1,36",  "0,90",  "0,66"};
    }

    void fitsPastedPoints() {
        QFETCH(QString, separator);
        QFETCH(QString, points);
        QFETCH(QString, gigahertz);
        QFETCH(bool, tilt);
        QFETCH(QStringList, values);
        orvessa::setDecimalSeparator(separator.toStdString());
        PointsPage &page = *openDialog()->pointsPage;
        page.pointsText->setPlainText(points);
        page.gigahertzBox->setText(gigahertz);
        page.tiltBox->setChecked(tilt);
        QCOMPARE(closingBoxes([&page] { page.calculate->click(); }).count, 0);
        QCOMPARE(valuesOf(*page.values), values);
    }

    void opensPointsFromAFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dish.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(straightedgeReadings.toUtf8());
        file.close();
        PointsPage &page = *openDialog()->pointsPage;
        QCOMPARE(closingBoxes([&page, &path] { page.loadFile(path); }).count, 0);
        QCOMPARE(page.pointsText->toPlainText(), straightedgeReadings);
        QCOMPARE(page.values->text(1), QStringLiteral("39.994"));
    }

    void calculatesTheDishFromItsDepth_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("focalRatio");
        QTest::newRow("worked") << "."
                                << "15.625"
                                << "0.4";
        QTest::newRow("with the comma") << ","
                                        << "15,625"
                                        << "0,4";
        // 100^2 / (16 12.5 100) = 0.5, the window's own default.
        QTest::newRow("F/D 0.5") << "."
                                 << "12.5"
                                 << "0.5";
    }

    // As if the user had typed them: the boxes hold the texts, and Calc. has listed them.
    void calculatesTheDishFromItsDepth() {
        QFETCH(QString, separator);
        QFETCH(QString, depth);
        QFETCH(QString, focalRatio);
        orvessa::setDecimalSeparator(separator.toStdString());
        setInputs(*form, {"50", "0" + separator + "3", "5", "50", "2" + separator + "401"});
        QCOMPARE(pressCalc(*form).count, 0);
        const QString before = form->Memo1->toPlainText();
        DepthPage &page = *openDialog()->depthPage;
        page.diameterBox->setText(QStringLiteral("100"));
        page.depthBox->setText(depth);
        QCOMPARE(closingBoxes([&page] { page.useButton->click(); }).count, 0);
        QCOMPARE(form->EdDia->text(), QStringLiteral("100"));
        QCOMPARE(form->EdFD->text(), focalRatio);
        QVERIFY(form->Memo1->toPlainText() != before);
        QCOMPARE(form->Memo1->toPlainText(), listOf(form->inputTexts()));
        QTest::keyClick(form->EdFD, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->EdFD->text(), QStringLiteral("0") + separator + QStringLiteral("3"));
    }

    // The measured figures are not round: each box holds the fewest digits that list
    // what every digit of the figure would, so that the narrow box shows all of it,
    // and one digit fewer would list otherwise.
    void writesTheFewestDigitsThatListTheSame_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("fitted") << "." << true;
        QTest::newRow("fitted, comma") << "," << true;
        // F/D 0.33482142857142855 from its depth.
        QTest::newRow("from the depth") << "." << false;
    }

    void writesTheFewestDigitsThatListTheSame() {
        QFETCH(QString, separator);
        QFETCH(bool, fitted);
        orvessa::setDecimalSeparator(separator.toStdString());
        setInputs(*form, {"50", "0" + separator + "3", "5", "50", "2" + separator + "401"});
        ExistingDishDialog &dialog = *openDialog();
        double diameter = 100;
        double focalRatio = 0;
        if (fitted) {
            dialog.pointsPage->pointsText->setPlainText(straightedgeReadings);
            QCOMPARE(closingBoxes([&dialog] { dialog.pointsPage->useButton->click(); }).count, 0);
            const orvessa::ProfileFit fit = orvessa::fitProfile(
                orvessa::readMeasuredPoints(straightedgeReadings.toStdString()), false);
            diameter = fit.diameterCm;
            focalRatio = fit.focalRatio;
        } else {
            const double depth = 100.0 * 224 / (16 * 75);
            dialog.depthPage->diameterBox->setText(QStringLiteral("100"));
            dialog.depthPage->depthBox->setText(boxText(depth));
            QCOMPARE(closingBoxes([&dialog] { dialog.depthPage->useButton->click(); }).count, 0);
            focalRatio = 100 / (16 * depth);
        }
        QVERIFY(!dialog.isVisible());
        // Into 直径 and F/D and nothing else.
        QCOMPARE((QStringList{form->EdStep->text(), form->EdEffi->text(), form->EdGHz->text()}),
                 (QStringList{"5", "50", "2" + separator + "401"}));
        std::array<std::string, 5> everyDigit = form->inputTexts();
        everyDigit[0] = boxText(diameter).toStdString();
        everyDigit[1] = boxText(focalRatio).toStdString();
        const QString listed = listOf(everyDigit);
        QCOMPARE(form->Memo1->toPlainText(), listed);
        const QString sep = separator;
        int boxIndex = 0;
        for (const auto &[box, value] :
             {std::pair{form->EdDia, diameter}, std::pair{form->EdFD, focalRatio}}) {
            const QString text = box->text();
            QVERIFY2(!text.contains(QLatin1Char(sep == "," ? '.' : ',')), qPrintable(text));
            QVERIFY2(box->fontMetrics().horizontalAdvance(text) < box->width(), qPrintable(text));
            QCOMPARE(readBack(text), readBack(roundedBoxText(value, significantDigits(text))));
            const QString fewerDigits = roundedBoxText(value, significantDigits(text) - 1);
            if (significantDigits(text) > 1 && readBack(fewerDigits) != readBack(text)) {
                // D is shortened first, beside every digit of F/D; F/D then beside it.
                std::array<std::string, 5> fewer = everyDigit;
                if (boxIndex == 1)
                    fewer[0] = form->EdDia->text().toStdString();
                const QStringList asWritten = shownOf(fewer);
                fewer[boxIndex] = fewerDigits.toStdString();
                QVERIFY2(shownOf(fewer) != asWritten, qPrintable(text));
            }
            ++boxIndex;
        }
        const QStringList typed{form->EdDia->text(), form->EdFD->text(), form->EdStep->text(),
                                form->EdEffi->text(), form->EdGHz->text()};
        TForm1 other;
        setInputs(other, typed);
        QCOMPARE(pressCalc(other).count, 0);
        QCOMPARE(other.Memo1->toPlainText(), listed);
        QCOMPARE(other.Label8->text(), form->Label8->text());
        QCOMPARE(other.Label12->text(), form->Label12->text());
    }

    // A point 3 mm off a parabola: its error is the largest, drawn from its foot
    // toward it, enlarged as the legend says.
    void drawsThePointsTheCurveAndTheErrors() {
        const int bumped = 14; // r = 20
        QString points;
        for (int i = 0; i <= 20; ++i) {
            const double r = -50 + 5 * i;
            const double z = r * r / 160 + (i == bumped ? 0.3 : 0);
            points += QStringLiteral("%1 %2\n").arg(r).arg(z, 0, 'g', 17);
        }
        ExistingDishDialog &dialog = *openDialog();
        PointsPage &page = *dialog.pointsPage;
        showPage(dialog, &page);
        page.pointsText->setPlainText(points);
        page.calculate->click();
        const ProfileDrawing &drawing = *page.drawing;
        const auto scale = drawing.pixelsPerCm();
        QVERIFY(scale && *scale > 1);
        QCOMPARE(drawing.pointCount(), std::size_t(21));

        // One scale across and up, z upwards, the vertex where the values put it.
        const auto value = [&page](std::size_t row) { return readBack(page.values->text(row)); };
        for (std::size_t i = 1; i < drawing.pointCount(); ++i) {
            const QPointF step = drawing.pointMark(i) - drawing.pointMark(0);
            const double r = -50 + 5.0 * i;
            const double dz = r * r / 160 + (i == bumped ? 0.3 : 0) - 2500.0 / 160;
            QVERIFY2(std::abs(step.x() - (r + 50) * *scale) < 1e-6, qPrintable(textOf(step)));
            QVERIFY2(std::abs(step.y() + dz * *scale) < 1e-6, qPrintable(textOf(step)));
        }
        const QPointF vertex = drawing.vertexMark() - drawing.pointMark(0);
        QVERIFY(std::abs(vertex.x() / *scale - (value(3) + 50)) < 0.0005 + 1e-9);
        QVERIFY(std::abs(-vertex.y() / *scale - (value(5) - 2500.0 / 160)) < 0.0005 + 1e-9);

        const double k = drawing.exaggeration();
        QCOMPARE(drawing.scaleText(), QStringLiteral("法線誤差 (%1 倍)").arg(k));
        const double decade = std::pow(10, std::floor(std::log10(k)));
        QVERIFY2(QList<double>({1, 2, 5}).contains(k / decade), qPrintable(QString::number(k)));
        std::size_t longest = 0;
        const auto drawnError = [&drawing](std::size_t i) {
            return distance(drawing.footMark(i), drawing.errorTip(i));
        };
        for (std::size_t i = 0; i < drawing.pointCount(); ++i)
            if (drawnError(i) > drawnError(longest))
                longest = i;
        QCOMPARE(longest, std::size_t(bumped));
        QVERIFY(std::abs(drawnError(longest) - value(11) / 10 * k * *scale) <
                0.005 / 10 * k * *scale);
        const QPointF drawn = drawing.errorTip(longest) - drawing.footMark(longest);
        const QPointF actual = drawing.pointMark(longest) - drawing.footMark(longest);
        QVERIFY(QPointF::dotProduct(drawn, actual) > 0);
        QVERIFY(std::abs(drawn.x() * actual.y() - drawn.y() * actual.x()) <
                1e-6 * drawnError(longest) * distance(actual, QPointF()));

        const QImage image = page.drawing->grab().toImage();
        for (std::size_t i = 0; i < drawing.pointCount(); ++i) {
            QVERIFY(drawing.drawingArea().contains(drawing.pointMark(i)));
            QVERIFY(drawing.drawingArea().contains(drawing.errorTip(i)));
            QVERIFY2(colourNear(image, drawing.pointMark(i), profileDrawingColours::point, 0),
                     qPrintable(textOf(drawing.pointMark(i))));
        }
        QVERIFY(colourNear(image, drawing.footMark(longest) + drawn * 0.6,
                           profileDrawingColours::error));
        QVERIFY(colourNear(image, (drawing.footMark(2) + drawing.footMark(3)) / 2,
                           profileDrawingColours::curve));
    }

    // A German box refusing 100.5 says to write 100,5.
    void saysWhichSeparatorTheBoxesTake() {
        orvessa::setDecimalSeparator(",");
        DepthPage &page = *openDialog()->depthPage;
        page.diameterBox->setText(QStringLiteral("100.5"));
        page.depthBox->setText(QStringLiteral("15"));
        const ShownBox box = closingBoxes([&page] { page.calculate->click(); });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text,
                 QStringLiteral(
                     "'100.5' は浮動小数点数ではありません (直径: 小数点には \",\" を使います)"));
    }

    void showsARefusalAndStaysOpen_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("a depth that is no number")
            << 0 << QStringList{"100", "abc"} << "'abc' は浮動小数点数ではありません (深さ)";
        QTest::newRow("a diameter with the wrong separator")
            << 0 << QStringList{"100,5", "15"}
            << "'100,5' は浮動小数点数ではありません (直径: 小数点には \".\" を使います)";
        QTest::newRow("no depth") << 0 << QStringList{"100", "0"}
                                  << "深さは正の数でなければなりません.";
        QTest::newRow("wider than high")
            << 1 << QStringList{"50", "46", "4"} << "幅は高さ以下でなければなりません.";
        QTest::newRow("no width") << 1 << QStringList{"-46", "50", "4"}
                                  << "幅は正の数でなければなりません.";
        QTest::newRow("a line that is no point") << 2 << QStringList{"1 2\n3 4\nx y\n", ""}
                                                 << "3 行目は r z の二つの数ではありません: 'x y'";
        QTest::newRow("a comma decimal")
            << 2 << QStringList{"1,5 2,5\n", ""}
            << "1 行目の小数点はコンマです (点の数は \".\" で書いてください): '1,5 2,5'";
        QTest::newRow("too few points")
            << 2 << QStringList{"1 2\n3 4\n", ""}
            << "点が 2 個では足りません: 2 個のパラメータの当てはめには 3 個以上必要です.";
        QTest::newRow("all at one r")
            << 2 << QStringList{"1 2\n1 4\n1 5\n1 6\n", ""}
            << "点が放物線を決めません: 異なる r の点が 2 個以上必要です.";
        QTest::newRow("no frequency")
            << 2 << QStringList{straightedgeReadings, "0"} << "fGHzは正の数でなければなりません.";
    }

    // Each refusal in the error box, with the dialog open, the values and drawings
    // blank, and the window's boxes as they were.
    void showsARefusalAndStaysOpen() {
        QFETCH(int, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        ExistingDishDialog &dialog = *openDialog();
        dialog.depthPage->diameterBox->setText(QStringLiteral("100"));
        dialog.depthPage->depthBox->setText(QStringLiteral("15.625"));
        dialog.depthPage->calculate->click();
        dialog.offsetPage->widthBox->setText(QStringLiteral("46"));
        dialog.offsetPage->heightBox->setText(QStringLiteral("50"));
        dialog.offsetPage->depthBox->setText(QStringLiteral("4.3"));
        dialog.offsetPage->calculate->click();
        dialog.pointsPage->pointsText->setPlainText(straightedgeReadings);
        dialog.pointsPage->calculate->click();

        std::vector<QPushButton *> buttons;
        const ValueList *values = nullptr;
        if (page == 0) {
            dialog.depthPage->diameterBox->setText(inputs.at(0));
            dialog.depthPage->depthBox->setText(inputs.at(1));
            buttons = {dialog.depthPage->calculate, dialog.depthPage->useButton};
            values = dialog.depthPage->values;
        } else if (page == 1) {
            dialog.offsetPage->widthBox->setText(inputs.at(0));
            dialog.offsetPage->heightBox->setText(inputs.at(1));
            dialog.offsetPage->depthBox->setText(inputs.at(2));
            buttons = {dialog.offsetPage->calculate};
            values = dialog.offsetPage->values;
        } else {
            dialog.pointsPage->pointsText->setPlainText(inputs.at(0));
            dialog.pointsPage->gigahertzBox->setText(inputs.at(1));
            buttons = {dialog.pointsPage->calculate, dialog.pointsPage->useButton};
            values = dialog.pointsPage->values;
        }
        const QStringList boxes{form->EdDia->text(), form->EdFD->text()};
        for (QPushButton *button : buttons) {
            const ShownBox box = closingBoxes([button] { button->click(); });
            QVERIFY(dialog.isVisible());
            QCOMPARE(box.count, 1);
            QCOMPARE(box.text, message);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(valuesOf(*values), blankValues(*values));
            QCOMPARE((QStringList{form->EdDia->text(), form->EdFD->text()}), boxes);
        }
        if (page == 1)
            QVERIFY(!dialog.offsetPage->drawing->pixelsPerCm());
        if (page == 2)
            QVERIFY(!dialog.pointsPage->drawing->pixelsPerCm());
    }

    void refusesAFileItCannotRead() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("none.txt"));
        ExistingDishDialog &dialog = *openDialog();
        PointsPage &page = *dialog.pointsPage;
        page.pointsText->setPlainText(straightedgeReadings);
        // As the open button's press does.
        const ShownBox box =
            closingBoxes([&page, &path] { guarded([&page, &path] { page.loadFile(path); })(); });
        QCOMPARE(box.count, 1);
        // The path is long: the box's details give the whole message.
        QCOMPARE(box.details,
                 QStringLiteral("'%1' を読めません: No such file or directory.").arg(path));
        QVERIFY(dialog.isVisible());
        QCOMPARE(page.pointsText->toPlainText(), straightedgeReadings);
    }
};

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    ExistingDishDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "existing_dish_dialog_test.moc"
