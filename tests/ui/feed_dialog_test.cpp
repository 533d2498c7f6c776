// The feed dialog as the user drives it: from the point list's menu, through its
// fields and buttons, into the efficiency box and Calc.
#include "calc/decimal_separator.h"
#include "calc/dish.h"
#include "tests/ui/calc_presser.h"
#include "tests/ui/window_menu.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/feed_dialog.h"
#include "ui/feed_plot.h"
#include "ui/pattern_panel.h"
#include "ui/pattern_plot.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace orvessa::test;

namespace {

// The entry order check compares this text whole, so it has to match the menu's wording down to
// the single ellipsis character.
const QString feedEntry = QStringLiteral("給電と効率…");

// The gain calcDish shows for the five texts, apart from the window.
class GainOnly : public orvessa::TDishOutput {
  public:
    // Only the gain is kept, so the other three overrides drop what they are handed; they exist
    // because the interface has to be complete before it can be instantiated.
    void clearPoints() override {}
    void addPoint(const std::string &) override {}
    void showGain(const std::string &text) override { gain = QString::fromStdString(text); }
    void showWidth(const std::string &) override {}
    QString gain;
};

// The texts go in the window's order: diameter, F/D, step, efficiency, frequency. Index 3 is
// therefore the efficiency, which usesTheEfficiencyForCalc relies on when it puts the old value
// back.
QString gainOf(const std::array<std::string, 5> &t) {
    GainOnly output;
    orvessa::calcDish(t[0], t[1], t[2], t[3], t[4], output);
    return output.gain;
}

double numberOf(QString text) {
    return text.replace(QString::fromStdString(orvessa::decimalSeparator()), QStringLiteral("."))
        .toDouble();
}

// Where a value of the plot's axes lies, as its axes are labelled: 40° to 170°
// across, 0 to 100 % upwards.
QPointF onAxes(const FeedPlot &plot, double beamwidth10Deg, double efficiencyPct) {
    // Pixel rows count downwards, so the efficiency is taken off the bottom edge. For 120° and 50
    // % the point lies 80/130, about 0.615, of the width from the left and half the height up.
    const QRectF area = plot.plotArea();
    return {area.left() + (beamwidth10Deg - 40) / 130 * area.width(),
            area.bottom() - efficiencyPct / 100 * area.height()};
}

// The pixels of exactly that colour inside the axes (the legend below shows every
// colour), in the widget's coordinates.
QList<QPoint> plottedPixelsOf(const FeedPlot &plot, const QImage &image, const QColor &colour) {
    QList<QPoint> found;
    // The image is in device pixels while plotArea is in logical ones, so positions are divided by
    // the ratio: at ratio 2, image pixel (101, 40) is widget point (50, 20). Neighbouring pixels
    // may then give the same point more than once, which does not matter to callers that test the
    // points one by one or ask whether there are none.
    const qreal ratio = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint pixel(int(x / ratio), int(y / ratio));
            // The colour has to match exactly, so edge pixels blended with the background by
            // antialiasing are not counted.
            if (plot.plotArea().contains(pixel) && image.pixelColor(x, y) == colour)
                found << pixel;
        }
    return found;
}

QString textOf(QPointF point) {
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

QColor colourAt(const QImage &image, QPointF point) {
    // Goes the opposite way to plottedPixelsOf: a widget point is multiplied by the ratio and
    // rounded to the nearest image pixel.
    return image.pixelColor((point * image.devicePixelRatio()).toPoint());
}

// What the console prints for the same request, line by line.
QStringList consoleLines(const QStringList &arguments) {
    QProcess calc;
    calc.start(QStringLiteral(ORVESSA_CALC), arguments);
    // The result is not looked at here. A console that did not start leaves no output, hence an
    // empty list, and the caller's check of the line count fails on it.
    calc.waitForFinished();
    // Only standard output is read. Skipping empty parts drops the piece after the final newline,
    // so the size of the list is the number of lines printed.
    return QString::fromUtf8(calc.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The console's --pattern keys the panel shows, in the panel's order.
const std::pair<const char *, PatternValue> patternKeys[] = {
    {"pattern_gain_dbi", PatternValue::gain},
    {"pattern_efficiency_pct", PatternValue::efficiency},
    {"blockage_loss_db", PatternValue::blockageLoss},
    {"defocus_loss_db", PatternValue::defocusLoss},
    {"ruze_loss_db", PatternValue::ruzeLoss},
    {"bw3_deg", PatternValue::beamwidth3},
    {"bw10_deg", PatternValue::beamwidth10},
    {"first_null_deg", PatternValue::firstNull},
    {"first_sidelobe_db", PatternValue::firstSidelobeLevel},
    {"first_sidelobe_deg", PatternValue::firstSidelobeAngle},
    {"focus_tolerance_mm", PatternValue::focusTolerance},
    {"beam_deviation_factor", PatternValue::beamDeviation},
};

// Where an angle and a level lie on the pattern plot's axes: 0° to the last angle
// across, 0 dB to -50 dB down.
QPointF onPatternAxes(const PatternPlot &plot, double lastAngleDeg, double angleDeg,
                      double levelDb) {
    // Levels are zero or negative, and dividing by -50 turns them into a share of the height from
    // the top: -10 dB lies 0.2 of the way down. The last angle is passed in because it comes from
    // the curve, not from a fixed axis.
    const QRectF area = plot.plotArea();
    return {area.left() + angleDeg / lastAngleDeg * area.width(),
            area.top() + levelDb / -50 * area.height()};
}

} // namespace

// Qt Test runs the private slots, with init before and cleanup after each test and each data row,
// so no test sees another's window. Dialog pointers got from openDialog belong to that window's
// object tree and must not be kept past cleanup.
class FeedDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TForm1> form;

    // Chooses 給電と効率… from the list's menu as the user does; the dialog it opened.
    FeedDialog *openDialog(ShownBox *shown = nullptr) {
        // QVERIFY returns from the function it stands in, which must return void, so it sits in
        // the lambda. If choosing the entry fails, the failure is recorded but openDialog goes on
        // and may return null.
        const ShownBox box = closingBoxes([this] { QVERIFY(chooseListEntry(*form, feedEntry)); });
        // Tests that expect a refusal on opening pass a box to fill; the others leave it out and
        // the message, if there was one, is not looked at.
        if (shown != nullptr)
            *shown = box;
        // findChild also finds a hidden dialog, which lets callers compare pointers to see that a
        // reopened dialog is the same object.
        return form->findChild<FeedDialog *>();
    }

    static void setFeed(FeedDialog &dialog, int measure, const QString &value,
                        const QString &loss) {
        // The measure has to be set before the value, because changing it converts whatever the
        // value box holds: "2" typed as q and then switched to measure 1 would turn into 143.13.
        // Measure 0 is q, measure 1 the full -10 dB width in degrees.
        dialog.feedMeasure->setCurrentIndex(measure);
        dialog.feedValue->setText(value);
        dialog.otherLoss->setText(loss);
    }

  private slots:
    void init() {
        form = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() {
        form.reset();
        // The separator is shared by the whole process. Rows with the comma change it, and cleanup
        // also runs after a failed check, so the next test starts with the point again.
        orvessa::setDecimalSeparator(".");
    }

    void comesAfterTheTemplateEntries() {
        // The standard entries are asked of Qt instead of being written out, so the check does not
        // hang on Qt's own wording. The caller owns the menu this call creates, hence the
        // unique_ptr. Empty strings in the list stand for separators.
        const std::unique_ptr<QMenu> standard(form->Memo1->createStandardContextMenu());
        const QStringList expected = entriesOf(*standard)
                                     << QString() << QStringLiteral("型紙を印刷…")
                                     << QStringLiteral("型紙を保存…") << QString()
                                     << QStringLiteral("既存の皿…") << feedEntry;
        QMenu *opened = openListMenu(*form);
        QVERIFY(opened != nullptr);
        QCOMPARE(entriesOf(*opened), expected);
        closeMenu(*opened);
    }

    void opensOnceBesideTheWindow() {
        FeedDialog *dialog = openDialog();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(openDialog(), dialog);
        // The pointer comparison above is not enough by itself: findChild returns one match even
        // if a second dialog had been made, so they are counted too.
        QCOMPARE(form->findChildren<FeedDialog *>().size(), 1);
    }

    void showsTheFeedsValues_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("focalRatio");
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("loss");
        // The twelve texts stand in the order of the FeedValue enumerators. For the first row, F/D
        // 0.4 gives a rim half angle of 2·atan(1/(4·0.4)) = 64.01°, and q 2 a width of
        // 2·acos(0.1^(1/2)) = 143.13°. The sixth figure is the product of the two before it, 90.30
        // % of 91.59 % = 82.71 %, and the last takes the other loss off it: 82.71 · 10^(-0.07) =
        // 70.4.
        QTest::addColumn<QStringList>("values");
        // Worked figures, and the others from the aperture field integrated apart.
        QTest::newRow("q 2 on F/D 0.4")
            << "."
            << "0.4" << 0 << "2"
            << "0.7" << QStringList{"64.01", "2.0000", "143.13", "90.30",  "91.59", "82.71",
                                    "7.17",  "10.03",  "2.1059", "140.85", "82.74", "70.4"};
        // The chosen feed is the best one here, so its q, width and efficiency appear twice:
        // 3.9567, 112.05 and 81.96.
        QTest::newRow("the best feed for F/D 0.5")
            << "."
            << "0.5" << 0 << "3.9567"
            << "0.7" << QStringList{"53.13", "3.9567", "112.05", "89.04",  "92.05", "81.96",
                                    "8.78",  "10.72",  "3.9567", "112.05", "81.96", "69.8"};
        // The same feed as in the first row, given by its width instead of q. The same twelve
        // figures have to come out, with the comma in place of the point.
        QTest::newRow("by its width, with the comma")
            << ","
            << "0,4" << 1 << "143,13"
            << "0,7" << QStringList{"64,01", "2,0000", "143,13", "90,30",  "91,59", "82,71",
                                    "7,17",  "10,03",  "2,1059", "140,85", "82,74", "70,4"};
        // 0 dB is the lowest loss accepted and takes nothing off: 82.71 % stays, shown with one
        // decimal as 82.7.
        QTest::newRow("no other loss")
            << "."
            << "0.4" << 0 << "2"
            << "0" << QStringList{"64.01", "2.0000", "143.13", "90.30",  "91.59", "82.71",
                                  "7.17",  "10.03",  "2.1059", "140.85", "82.74", "82.7"};
    }

    void showsTheFeedsValues() {
        QFETCH(QString, separator);
        QFETCH(QString, focalRatio);
        QFETCH(int, measure);
        QFETCH(QString, feed);
        QFETCH(QString, loss);
        QFETCH(QStringList, values);
        // The separator is set before any text is filled in, because the inputs below are already
        // written with it.
        orvessa::setDecimalSeparator(separator.toStdString());
        setInputs(*form, {"100", focalRatio, "5", "50", "2" + separator + "401"});
        FeedDialog *dialog = openDialog();
        setFeed(*dialog, measure, feed, loss);
        // A count of 0 means the press went through without a message box.
        QCOMPARE(closingBoxes([dialog] { dialog->calculate->click(); }).count, 0);
        QStringList shown;
        // Walks the enumerators by number, so a value added to FeedValue, or a changed order,
        // needs the lists of all rows above changed with it.
        for (std::size_t value = 0; value < feedValueCount; ++value)
            shown << dialog->valueText(FeedValue(value));
        QCOMPARE(shown, values);
    }

    // q 2 on F/D 0.5 lies well apart from the best feed, q 3.96.
    void marksTheChosenAndTheBestFeed() {
        setInputs(*form, {"100", "0.5", "5", "50", "2.401"});
        // No feed is set: the dialog calculates on opening with its own starting values, q 2 and
        // 0.7 dB.
        FeedDialog *dialog = openDialog();
        // The plot has its final size only once the dialog is on the screen, and the expected
        // places are worked out from that size.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const FeedPlot &plot = *dialog->plot;
        // The places are derived from the figures the dialog prints, so the marks are held against
        // the labels and not against a second calculation.
        const auto value = [dialog](FeedValue shown) { return numberOf(dialog->valueText(shown)); };
        const auto chosen = plot.chosenMarkCentre();
        const auto best = plot.bestMarkCentre();
        // Both centres are optional and are dereferenced from here on, so their presence is
        // checked first.
        QVERIFY(chosen && best);
        const QPointF chosenThere =
            onAxes(plot, value(FeedValue::beamwidth10), value(FeedValue::aperture));
        const QPointF bestThere =
            onAxes(plot, value(FeedValue::bestBeamwidth10), value(FeedValue::bestAperture));
        // The values are shown rounded: 0.005° and 0.005 % are far under a pixel.
        QVERIFY2((*chosen - chosenThere).manhattanLength() < 0.1, qPrintable(textOf(*chosen)));
        QVERIFY2((*best - bestThere).manhattanLength() < 0.1, qPrintable(textOf(*best)));

        const QImage image = dialog->plot->grab().toImage();
        QCOMPARE(colourAt(image, *chosen), feedPlotColours::chosenFeed);
        QCOMPARE(colourAt(image, *best), feedPlotColours::bestFeed);
        // Nowhere else: the best feed's square, the chosen one's dot and upright.
        for (const QPoint &pixel : plottedPixelsOf(plot, image, feedPlotColours::bestFeed))
            QVERIFY2((QPointF(pixel) - *best).manhattanLength() <= 12, qPrintable(textOf(pixel)));
        // Only the distance across is limited, since the upright runs up and down from the dot.
        // The best feed's square is bounded both ways: a corner 6 pixels across and 6 up from its
        // centre measures 12.
        for (const QPoint &pixel : plottedPixelsOf(plot, image, feedPlotColours::chosenFeed))
            QVERIFY2(std::abs(pixel.x() - chosen->x()) <= 6, qPrintable(textOf(pixel)));
    }

    // q 1000 is far narrower than 40°: the best feed alone is marked.
    void marksNoFeedOutsideThePlot() {
        setInputs(*form, {"100", "0.4", "5", "50", "2.401"});
        FeedDialog *dialog = openDialog();
        // The width comes to 2·acos(0.1^(1/1000)), about 7.8°, well left of the axis that begins
        // at 40°.
        setFeed(*dialog, 0, QStringLiteral("1000"), QStringLiteral("0.7"));
        dialog->calculate->click();
        QVERIFY(!dialog->plot->chosenMarkCentre());
        QVERIFY(dialog->plot->bestMarkCentre());
        // The pixels are searched as well, because a missing centre does not by itself show that
        // nothing was painted, for instance at the edge of the axes.
        QVERIFY(plottedPixelsOf(*dialog->plot, dialog->plot->grab().toImage(),
                                feedPlotColours::chosenFeed)
                    .isEmpty());
    }

    // The worked dish with its feed 18 cm across on 3 struts, 10 mm off the focus.
    void showsThePatternAsTheConsoleDoes_data() {
        QTest::addColumn<QString>("separator");
        QTest::newRow("point") << ".";
        QTest::newRow("comma") << ",";
    }

    void showsThePatternAsTheConsoleDoes() {
        // The macro supplies the elements of the list, so a build that defines it as nothing gives
        // an empty list and the test runs.
        if (!QStringList{ORVESSA_EMULATOR}.isEmpty())
            QSKIP("QProcess cannot start a child under qemu-user");
        QFETCH(QString, separator);
        orvessa::setDecimalSeparator(separator.toStdString());
        // Turns text written with a point into the window's form. It serves both for what is typed
        // and for what the console prints, since the console is always given and read with the
        // point.
        const auto local = [&separator](QString text) {
            return text.replace(QLatin1Char('.'), separator);
        };
        // These five texts, the feed and the panel's boxes below have to stay the same as the
        // request further down; the comparison means nothing if only one side is changed.
        setInputs(*form, {"120", local("0.4"), "10", "55", local("10.368")});
        FeedDialog *dialog = openDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        setFeed(*dialog, 0, local(QStringLiteral("2.1059")), local(QStringLiteral("0.7")));
        PatternPanel &panel = *dialog->pattern;
        panel.blockage->setText(QStringLiteral("18"));
        panel.strutCount->setText(QStringLiteral("3"));
        panel.strutWidth->setText(QStringLiteral("10"));
        panel.defocus->setText(QStringLiteral("10"));
        panel.rms->setText(local(QStringLiteral("0.5")));
        QCOMPARE(closingBoxes([dialog] { dialog->calculate->click(); }).count, 0);
        // The panel reports its refusals in its own text and opens no box, so the count of 0 above
        // does not cover them.
        QCOMPARE(panel.errorText(), QString());
        // The comma in "3,10" divides the number of struts from their width and is no decimal
        // separator, so it is the same in both rows.
        const QStringList request{"--feed", "q=2.1059",  "--blockage", "18",    "--struts",
                                  "3,10",   "--defocus", "10",         "--rms", "0.5",
                                  "120",    "0.4",       "10",         "55",    "10.368"};
        const QStringList lines = consoleLines(QStringList{"--pattern"} + request);
        // As many lines as patternKeys has entries: a figure added to the console fails here until
        // the table, and so the panel, covers it.
        QCOMPARE(lines.size(), 12);
        for (const auto &[key, value] : patternKeys) {
            // The colon and space belong to the search text, so a key matches only where it ends.
            // A key that is not printed gives an empty string through value(0), and the comparison
            // below then fails instead of reading past the list.
            const QString line = lines.filter(QStringLiteral("%1: ").arg(key)).value(0);
            QCOMPARE(panel.valueText(value), local(line.section(QStringLiteral(": "), 1)));
        }

        // The curve as --pattern-curve lists it, and the landmarks as --pattern places them.
        const QStringList curve = consoleLines(QStringList{"--pattern-curve"} + request);
        // The angle in the last row is the right end of the plot's axis, which the places below
        // are scaled by.
        const double last = curve.constLast().section(QLatin1Char(','), 0, 0).toDouble();
        PatternPlot &plot = *panel.plot;
        const QImage image = plot.grab().toImage();
        const auto figure = [&lines](const char *key) {
            return lines.filter(QStringLiteral("%1: ").arg(key))
                .value(0)
                .section(": ", 1)
                .toDouble();
        };
        // The plot starts at 0° and shows one side of the beam, so the full widths are halved.
        // Half power is 10·log10(1/2) = -3.0103 dB, a tenth is -10 dB. The order of the entries
        // matters to the colour checks at the end, which go by index.
        const std::pair<std::optional<QPointF>, QPointF> marks[] = {
            {plot.halfPowerMarkCentre(), onPatternAxes(plot, last, figure("bw3_deg") / 2, -3.0103)},
            {plot.tenthPowerMarkCentre(), onPatternAxes(plot, last, figure("bw10_deg") / 2, -10)},
            {plot.sidelobeMarkCentre(),
             onPatternAxes(plot, last, figure("first_sidelobe_deg"), figure("first_sidelobe_db"))},
        };
        for (const auto &[centre, there] : marks) {
            // Later steps dereference these centres without asking again, so a missing mark has to
            // stop the test here.
            QVERIFY(centre);
            // The console rounds to 0.001° and 0.01 dB: well under a pixel.
            QVERIFY2((*centre - there).manhattanLength() < 0.5, qPrintable(textOf(*centre)));
        }
        // Rows 1, 11, 21 and so on are sampled; row 0 is passed over.
        for (qsizetype row = 1; row < curve.size(); row += 10) {
            const double angle = curve[row].section(QLatin1Char(','), 0, 0).toDouble();
            const double level = curve[row].section(QLatin1Char(','), 1, 1).toDouble();
            // The axis ends at -50 dB and the curve falls steeply towards its nulls, so the lowest
            // 5 dB, a tenth of the height, are left out.
            if (level < -45)
                continue;
            const QPointF there = onPatternAxes(plot, last, angle, level);
            // Under a mark the mark shows.
            if (std::any_of(std::begin(marks), std::end(marks), [&there](const auto &mark) {
                    return (*mark.first - there).manhattanLength() < 10;
                }))
                continue;
            bool near = false;
            // Looks at the 25 points up to 2 pixels away. The line's edges may be blended and the
            // console's row is rounded, so the exact colour need not lie on the calculated point
            // itself.
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    near = near ||
                           colourAt(image, there + QPointF(dx, dy)) == patternPlotColours::pattern;
            QVERIFY2(near, qPrintable(curve[row]));
        }
        QCOMPARE(colourAt(image, *marks[0].first), patternPlotColours::widths);
        QCOMPARE(colourAt(image, *marks[1].first), patternPlotColours::widths);
        QCOMPARE(colourAt(image, *marks[2].first), patternPlotColours::sidelobe);
    }

    // The feed's own figures stay; the pattern shows why it is not there.
    void showsWhyThereIsNoPattern_data() {
        QTest::addColumn<QString>("blockage");
        QTest::addColumn<QString>("struts");
        QTest::addColumn<QString>("message");
        // The upper limit itself is refused: with a dish of 120 cm the diameter has to be below
        // 120.
        QTest::newRow("as wide as the dish") << "120"
                                             << "0"
                                             << "ENotPhysical: ブロッキングの直径は "
                                                "0 以上で皿の直径未満でなければなりません";
        // The message names the box in brackets, as the panel has several in which the text could
        // stand.
        QTest::newRow("no number")
            << "abc"
            << "0"
            << "EConvertError: 'abc' は浮動小数点数ではありません (ブロッキングの直径 (cm))";
        QTest::newRow("half a strut") << "10"
                                      << "2.5"
                                      << "ENotPhysical: 支柱の数は整数でなければなりません";
        // 1e30 is a whole number, so the check for half struts does not catch it; what is expected
        // is the message about the range.
        QTest::newRow("struts past the count")
            << "10"
            << "1e30"
            << "ENotPhysical: 支柱の数は 1 から 36 まででなければなりません";
    }

    void showsWhyThereIsNoPattern() {
        QFETCH(QString, blockage);
        QFETCH(QString, struts);
        QFETCH(QString, message);
        setInputs(*form, {"120", "0.4", "10", "55", "10.368"});
        FeedDialog *dialog = openDialog();
        dialog->pattern->blockage->setText(blockage);
        dialog->pattern->strutCount->setText(struts);
        dialog->pattern->strutWidth->setText(QStringLiteral("10"));
        // The pattern's refusal opens no box, unlike a refusal of the feed or the dish in
        // showsARefusalAndKeepsRunning.
        QCOMPARE(closingBoxes([dialog] { dialog->calculate->click(); }).count, 0);
        QCOMPARE(dialog->pattern->errorText(), message);
        QCOMPARE(dialog->valueText(FeedValue::aperture), QStringLiteral("82.71"));
        // Opening the dialog has already calculated once, so the blank texts show that figures
        // from an earlier calculation are taken away and not left beside the message.
        for (std::size_t value = 0; value < patternValueCount; ++value)
            QCOMPARE(dialog->pattern->valueText(PatternValue(value)), QString());
        QVERIFY(!dialog->pattern->plot->sidelobeMarkCentre());
        // Set right, it comes back.
        dialog->pattern->blockage->setText(QStringLiteral("0"));
        // The strut width stays at 10 here: with a count of 0 it is accepted and no range message
        // comes.
        dialog->pattern->strutCount->setText(QStringLiteral("0"));
        dialog->calculate->click();
        QCOMPARE(dialog->pattern->errorText(), QString());
        QCOMPARE(dialog->pattern->valueText(PatternValue::gain), QStringLiteral("41.47"));
        QVERIFY(dialog->pattern->plot->sidelobeMarkCentre());
    }

    void usesTheEfficiencyForCalc_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("efficiency");
        QTest::newRow("the typical loss") << "."
                                          << "0.7"
                                          << "70.4";
        // 10 dB more is a tenth of the efficiency: 82.71 · 10^(-1.07) = 7.04, written with its one
        // decimal as "7.0".
        QTest::newRow("10 dB more") << "."
                                    << "10.7"
                                    << "7.0";
        QTest::newRow("with the comma") << ","
                                        << "0,7"
                                        << "70,4";
    }

    void usesTheEfficiencyForCalc() {
        QFETCH(QString, separator);
        QFETCH(QString, loss);
        QFETCH(QString, efficiency);
        orvessa::setDecimalSeparator(separator.toStdString());
        setInputs(*form, {"100", "0" + separator + "4", "5", "50", "2" + separator + "401"});
        FeedDialog *dialog = openDialog();
        setFeed(*dialog, 0, QStringLiteral("2"), loss);
        const QStringList others{form->EdDia->text(), form->EdFD->text(), form->EdStep->text(),
                                 form->EdGHz->text()};
        // Calculate is not pressed first, so the button has to write the efficiency of the feed
        // and loss as they now stand in the boxes.
        QCOMPARE(closingBoxes([&dialog] { dialog->useButton->click(); }).count, 0);
        QCOMPARE(form->EdEffi->text(), efficiency);
        // Into 効率(%) and nothing else.
        QCOMPARE((QStringList{form->EdDia->text(), form->EdFD->text(), form->EdStep->text(),
                              form->EdGHz->text()}),
                 others);
        // The dialog goes away only when the value was written; refusesToWriteNoEfficiency checks
        // that it stays otherwise.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(pressCalc(*form).count, 0);
        QCOMPARE(form->Label8->text(), gainOf(form->inputTexts()));
        // Guards the comparison above against passing for nothing: the gain at the former 50 % has
        // to differ, so the label must come from the new efficiency.
        std::array<std::string, 5> asBefore = form->inputTexts();
        asBefore[3] = "50";
        QVERIFY(form->Label8->text() != gainOf(asBefore));
    }

    void writesTheEfficiencySoThatItCanBeUndone() {
        setInputs(*form, {"100", "0.4", "5", "50", "2.401"});
        FeedDialog *dialog = openDialog();
        dialog->useButton->click();
        QCOMPARE(form->EdEffi->text(), QStringLiteral("70.4"));
        // A single undo has to bring back the old text. QLineEdit::setText clears the undo
        // history, so writing the box that way would break this.
        QTest::keyClick(form->EdEffi, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->EdEffi->text(), QStringLiteral("50"));
    }

    // The same feed in the other measure, so that この効率を使う writes its efficiency.
    void convertsTheFeedWhenTheMeasureChanges() {
        setInputs(*form, {"100", "0.4", "5", "50", "2.401"});
        FeedDialog *dialog = openDialog();
        setFeed(*dialog, 0, QStringLiteral("2"), QStringLiteral("0.7"));
        // The same feed is written in the new measure: q 2 becomes 143.13°, and the figures
        // checked below do not move.
        dialog->feedMeasure->setCurrentIndex(1);
        QCOMPARE(dialog->feedValue->text(), QStringLiteral("143.13"));
        QCOMPARE(dialog->valueText(FeedValue::aperture), QStringLiteral("82.71"));
        QCOMPARE(dialog->valueText(FeedValue::expectedEfficiency), QStringLiteral("70.4"));
        dialog->feedMeasure->setCurrentIndex(0);
        // The value comes back with four decimals, not as the "2" that was typed. The width was
        // rounded to 0.01° on the way, and q still returns to 2.0000.
        QCOMPARE(dialog->feedValue->text(), QStringLiteral("2.0000"));
        QCOMPARE(closingBoxes([dialog] { dialog->useButton->click(); }).count, 0);
        QCOMPARE(form->EdEffi->text(), QStringLiteral("70.4"));
    }

    void clearsAFeedItCannotConvert() {
        FeedDialog *dialog = openDialog();
        dialog->feedValue->setText(QStringLiteral("x2"));
        dialog->feedMeasure->setCurrentIndex(1);
        // Left standing, the text would be read under the new measure, where the same digits mean
        // another feed: 2 as q is 143.13° wide, 2 as a width is 2°.
        QCOMPARE(dialog->feedValue->text(), QString());
        QVERIFY2(dialog->note->text().contains(QStringLiteral("消しました")),
                 qPrintable(dialog->note->text()));
    }

    // A 2° feed lights almost nothing: 0.0 % would make Calc. divide by zero.
    void refusesToWriteNoEfficiency() {
        setInputs(*form, {"100", "0.4", "5", "50", "2.401"});
        FeedDialog *dialog = openDialog();
        setFeed(*dialog, 1, QStringLiteral("2"), QStringLiteral("0.7"));
        QCOMPARE(dialog->valueText(FeedValue::expectedEfficiency), QStringLiteral("0.0"));
        const ShownBox box = closingBoxes([dialog] { dialog->useButton->click(); });
        QCOMPARE(box.count, 1);
        QVERIFY2(box.text.contains(QStringLiteral("効率(%)")), qPrintable(box.text));
        // The window keeps its old efficiency, which is why Calc. still runs without a message at
        // the end.
        QCOMPARE(form->EdEffi->text(), QStringLiteral("50"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(pressCalc(*form).count, 0);
    }

    // Open beside the window, the dialog shows the dish the boxes hold as they change,
    // names it, and writes what it shows.
    void followsTheWindowsBoxes() {
        setInputs(*form, {"100", "0.4", "5", "50", "2.401"});
        FeedDialog *dialog = openDialog();
        QCOMPARE(dialog->valueText(FeedValue::expectedEfficiency), QStringLiteral("70.4"));
        // Real key presses go through the state "0." on the way from "0.4" to "0.5", so the dialog
        // also has to cope with the half-typed value.
        QTest::keyClick(form->EdFD, Qt::Key_Backspace);
        QTest::keyClicks(form->EdFD, QStringLiteral("5"));
        QCOMPARE(form->EdFD->text(), QStringLiteral("0.5"));
        // 2·atan(1/(4·0.5)) = 53.13°, reached without pressing a button in the dialog.
        QCOMPARE(dialog->valueText(FeedValue::rimHalfAngle), QStringLiteral("53.13"));
        QVERIFY2(dialog->shownDish->text().contains(QStringLiteral("F/D 0.5")),
                 qPrintable(dialog->shownDish->text()));
        // The text is kept before the press and compared with what lands in the window, so what
        // was shown and what is written are the same string.
        const QString shown = dialog->valueText(FeedValue::expectedEfficiency);
        QVERIFY(shown != QStringLiteral("70.4"));
        QCOMPARE(closingBoxes([dialog] { dialog->useButton->click(); }).count, 0);
        QCOMPARE(form->EdEffi->text(), shown);
    }

    // While a box does not read, the dialog says why in itself, with no box over it,
    // and shows no dish.
    void showsNothingWhileABoxDoesNotRead() {
        FeedDialog *dialog = openDialog();
        // "0." is what the box holds while someone types 0.5. Only the absence of a box is asked
        // of it; the checks on the texts below are for the "x" that follows.
        const ShownBox typing = closingBoxes([this] { form->EdFD->setText(QStringLiteral("0.")); });
        QCOMPARE(closingBoxes([this] { form->EdFD->setText(QStringLiteral("x")); }).count, 0);
        QCOMPARE(typing.count, 0);
        QCOMPARE(dialog->valueText(FeedValue::expectedEfficiency), QString());
        QCOMPARE(dialog->shownDish->text(), QString());
        QCOMPARE(dialog->note->text(), QStringLiteral("'x' は浮動小数点数ではありません"));
        // Pressing the button is a request and is answered with a box, whereas the edits above
        // were not.
        const ShownBox box = closingBoxes([dialog] { dialog->useButton->click(); });
        QCOMPARE(box.count, 1);
        QCOMPARE(form->EdEffi->text(), QStringLiteral("50"));
    }

    void opensWithTheKeyboardInTheFeedBox() {
        FeedDialog *dialog = openDialog();
        // Using the efficiency closes the dialog from its button, so the second opening has to
        // move the focus back to the feed box.
        QCOMPARE(closingBoxes([dialog] { dialog->useButton->click(); }).count, 0);
        QCOMPARE(openDialog(), dialog);
        // focusWidget gives the child that holds the focus within the dialog even when the dialog
        // is not the active window.
        QCOMPARE(dialog->focusWidget(), dialog->feedValue);
        QVERIFY(dialog->feedMeasure->nextInFocusChain() == dialog->feedValue);
    }

    // A click on the plot chooses the feed of that width; the pointer tells its values.
    void choosesTheFeedClickedOnThePlot() {
        setInputs(*form, {"100", "0.4", "5", "50", "2.401"});
        FeedDialog *dialog = openDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        FeedPlot &plot = *dialog->plot;
        const QPointF at = onAxes(plot, 120, 50);
        QVERIFY2(plot.valueTextAt(at).startsWith(QStringLiteral("-10 dB ビーム幅 120.0°")),
                 qPrintable(plot.valueTextAt(at)));
        // 5 pixels left of and above the corner is outside the axes, where there is nothing to
        // tell.
        QCOMPARE(plot.valueTextAt(plot.plotArea().topLeft() - QPointF(5, 5)), QString());
        QTest::mouseClick(&plot, Qt::LeftButton, {}, at.toPoint());
        QCOMPARE(dialog->feedMeasure->currentIndex(), 1);
        // The click lands on a whole pixel, so the width may be off by a fraction of one. A pixel
        // is 130° divided by the width of the area.
        QVERIFY2(std::abs(numberOf(dialog->feedValue->text()) - 120) <
                     130.0 / plot.plotArea().width(),
                 qPrintable(dialog->feedValue->text()));
        // The figures already belong to the clicked feed, with no press on calculate, and the box
        // holds the width in the same form as the label.
        QCOMPARE(dialog->valueText(FeedValue::beamwidth10), dialog->feedValue->text());
        const auto chosen = plot.chosenMarkCentre();
        QVERIFY(chosen);
        // Only the place across is compared. The click settles the width; the mark's height is the
        // efficiency that goes with it, not the 50 % clicked at.
        QVERIFY(std::abs(chosen->x() - at.x()) < 1);
    }

    void showsARefusalAndKeepsRunning_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("message");
        const QStringList dish{"100", "0.4", "5", "50", "2.401"};
        QTest::newRow("a bad box")
            << QStringList{"abc", "0.4", "5", "50", "2.401"} << 0 << "2"
            << "0.7" << QStringLiteral("'abc' は浮動小数点数ではありません.");
        // The limit itself is refused: 2·atan(1/(4·0.25)) is exactly 90°.
        QTest::newRow("F/D 0.25")
            << QStringList{"100", "0.25", "5", "50", "2.401"} << 0 << "2"
            << "0.7"
            << QStringLiteral("縁の半角は 90° 未満でなければなりません: F/D 0.25 以下では焦点が"
                              "皿の内側か縁の面にあり、皿を向いた給電では縁まで照らせません.");
        QTest::newRow("a feed that is no number")
            << dish << 0 << "x2"
            << "0.7" << QStringLiteral("'x2' は浮動小数点数ではありません (給電)");
        QTest::newRow("q not positive")
            << dish << 0 << "0"
            << "0.7" << QStringLiteral("給電の qは正の数でなければなりません.");
        // Half of 180° is 90°, where the cosine is 0, so no q gives a tenth of the power there.
        QTest::newRow("a width of 180°")
            << dish << 1 << "180"
            << "0.7"
            << QStringLiteral(
                   "給電の -10 dB ビーム幅は 0° より大きく 180° 未満でなければなりません.");
        // The feed is read first, as the console and the page read it.
        QTest::newRow("a bad F/D and q 0")
            << QStringList{"100", "x", "5", "50", "2.401"} << 0 << "0"
            << "0.7" << QStringLiteral("給電の qは正の数でなければなりません.");
        // The lowest loss allowed is 0 dB, which showsTheFeedsValues accepts in one of its rows.
        QTest::newRow("a loss below 0 dB")
            << dish << 0 << "2"
            << "-0.5" << QStringLiteral("その他の損失は 0 dB 以上でなければなりません.");
    }

    // Refused when the dialog opens, at 計算 and at この効率を使う alike.
    void showsARefusalAndKeepsRunning() {
        QFETCH(QStringList, inputs);
        QFETCH(int, measure);
        QFETCH(QString, feed);
        QFETCH(QString, loss);
        QFETCH(QString, message);
        // The dialog is opened once with the window's starting texts, because its fields can only
        // be filled when it exists. It is then closed and opened again, so that the second opening
        // meets the bad values.
        FeedDialog *dialog = openDialog();
        setInputs(*form, inputs);
        setFeed(*dialog, measure, feed, loss);
        dialog->close();
        ShownBox opening;
        // The dialog is the same object with its fields kept, so a bad feed or loss is met again
        // on opening.
        QCOMPARE(openDialog(&opening), dialog);
        QCOMPARE(opening.count, 1);
        QCOMPARE(opening.text, message);
        for (QPushButton *button : {dialog->calculate, dialog->useButton}) {
            const ShownBox box = closingBoxes([button] { button->click(); });
            QCOMPARE(box.count, 1);
            QCOMPARE(box.text, message);
            QCOMPARE(box.icon, QMessageBox::Critical);
            // The dialog has to stay after the first button's refusal, or the second one could not
            // be pressed as a user would.
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->valueText(FeedValue::aperture), QString());
            // The best feed's mark goes too, even in the rows where the dish is in order and only
            // the feed or the loss is refused.
            QVERIFY(!dialog->plot->bestMarkCentre());
            QCOMPARE(form->EdEffi->text(), inputs.at(3));
        }
    }
};

// A main of its own takes the place of Qt's macro because the window runs under TApplication. That
// object has to exist before init makes the first widget, and being declared first it outlives the
// test object.
int main(int argc, char **argv) {
    TApplication application(argc, argv);
    FeedDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "feed_dialog_test.moc"
