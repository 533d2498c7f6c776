// The window's measured-dish pages and its feed dialog under hostile input, opened
// through the point list's menu as the user does: bounded, one error box, the text
// and the window's size kept.
#include "measure/measured_points.h"
#include "tests/ui/calc_presser.h"
#include "tests/ui/window_menu.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/existing_dish_dialog.h"
#include "ui/feed_dialog.h"
#include "ui/offset_drawing.h"
#include "ui/offset_page.h"
#include "ui/points_page.h"
#include "ui/profile_drawing.h"
#include "ui/value_list.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

using namespace orvessa::test;

namespace {

// A 100 cm dish of f 40 read down from a straightedge across its rim.
QString depthsUnderAStraightedge() {
    // The first line is a heading, not a point. Each depth is 15.625 - r²/160, 160 being four
    // times f: 15.625 at r 0, 15 at r ±10 and 0 at the rim, r ±50. Seventeen digits carry a double
    // through the text unchanged.
    QString text = QStringLiteral("r depth\n");
    for (int r = -50; r <= 50; r += 10)
        text += QStringLiteral("%1 %2\n").arg(r).arg(15.625 - r * r / 160.0, 0, 'g', 17);
    return text;
}

// Points of z = r²/160, 20 characters long. Tests put this text in first and compare it after a
// refusal, so a partly taken file or paste would show.
const QString kept = QStringLiteral("0 0\n10 0.625\n20 2.5\n");

} // namespace

class PointsLimitTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TForm1> form;

    // Chooses the list menu's entry as the user does; the dialog it opened.
    template <class Dialog> Dialog *openFromMenu(const QString &entry) {
        // The entry runs inside closingBoxes, so a message box raised on the way is closed.
        // findChild then needs the dialog to be the form's child and to exist still once the entry
        // has returned.
        closingBoxes([this, &entry] { QVERIFY(chooseListEntry(*form, entry)); });
        return form->findChild<Dialog *>();
    }

    PointsPage &pointsPage() {
        ExistingDishDialog *dialog = openFromMenu<ExistingDishDialog>(QStringLiteral("既存の皿…"));
        dialog->pages->setCurrentWidget(dialog->pointsPage);
        return *dialog->pointsPage;
    }

    static ShownBox pressCalculate(PointsPage &page) {
        return closingBoxes([&page] { page.calculate->click(); });
    }

  private slots:
    // Assigning the new window destroys the one of the test before, and its child dialogs with it,
    // so no text or drawing carries over.
    void init() {
        form = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // As the open button does once a file is chosen.
    void refusesAnEndlessFileAtOnce() {
        PointsPage &page = pointsPage();
        page.pointsText->setPlainText(kept);
        QElapsedTimer timer;
        timer.start();
        // /dev/zero has no end and no newline and reports no size, so the reading itself must
        // stop, once the first line passes 4096 bytes. guarded's callable runs inside
        // closingBoxes, which counts its box.
        const ShownBox box = closingBoxes(
            [&page] { guarded([&page] { page.loadFile(QStringLiteral("/dev/zero")); })(); });
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QStringLiteral("1 行目が上限の 4096 バイトを超えます."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(page.pointsText->toPlainText(), kept);
    }

    void refusesAPasteLargerThanAPointsFile() {
        PointsPage &page = pointsPage();
        page.pointsText->setPlainText(kept);
        // The limit of 33554432 less the 20 characters already there, plus one, gives 33554413
        // newlines. The paste alone would fit; the text it would make is one byte too long.
        QGuiApplication::clipboard()->setText(
            QString(qsizetype(orvessa::mostPointsBytes) - kept.size() + 1, QLatin1Char('\n')));
        ShownBox box = closingBoxes([&page] { page.pointsText->paste(); });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QStringLiteral("点の表が上限の 33554432 バイトを超えます."));
        QCOMPARE(page.pointsText->toPlainText(), kept);

        // A paste within the limit is taken.
        QGuiApplication::clipboard()->setText(QStringLiteral("30 5.625\n"));
        page.pointsText->moveCursor(QTextCursor::End);
        box = closingBoxes([&page] { page.pointsText->paste(); });
        QCOMPARE(box.count, 0);
        QCOMPARE(page.pointsText->toPlainText(), kept + QStringLiteral("30 5.625\n"));
    }

    void refusesMorePointsThanAFileMayHold() {
        PointsPage &page = pointsPage();
        QString text;
        // 1000001 lines of four characters, about 4 MB, stay far below the byte limit, so it is
        // the count that is refused.
        text.reserve(qsizetype(orvessa::mostPoints + 1) * 4);
        for (std::size_t i = 0; i <= orvessa::mostPoints; ++i)
            text += QStringLiteral("1 2\n");
        page.pointsText->setPlainText(text);
        const ShownBox box = pressCalculate(page);
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QStringLiteral("点が上限の 1000000 個を超えます."));
        QVERIFY(!page.drawing->pixelsPerCm());
    }

    void showsANulInTheLineItQuotes() {
        PointsPage &page = pointsPage();
        // The length 5 is given because a plain C string would end at the NUL. The literal is
        // split so that the 3 is not read as part of the octal escape. The message shows U+2400 in
        // the NUL's place.
        page.pointsText->setPlainText(QString::fromUtf8("1 2\0"
                                                        "3",
                                                        5));
        const ShownBox box = pressCalculate(page);
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text,
                 QString::fromUtf8("1 行目は UTF-8 のテキストではありません: '1 2\u24003'"));
    }

    void fitsDepthsUnderAStraightedge() {
        PointsPage &page = pointsPage();
        page.pointsText->setPlainText(depthsUnderAStraightedge());
        ShownBox box = pressCalculate(page);
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QStringLiteral("当てはめた面は +z の側に凹んでいません: z "
                                          "は中心から縁へ増える値です (直定規の下の深さなら 「z "
                                          "は直定規の下の深さ (中心で最も深い)」)"));
        // Read as z, the depths fall from 15.625 at the centre to 0 at the rim, hence the refusal
        // above. Once the box is ticked the same text gives 40.000, the dish's f, and the centre's
        // depth with its sign turned.
        page.depthsBox->click();
        box = pressCalculate(page);
        QCOMPARE(box.count, 0);
        QCOMPARE(page.values->text(1), QStringLiteral("40.000"));
        QCOMPARE(page.values->text(5), QStringLiteral("-15.625"));
        QVERIFY(page.drawing->pixelsPerCm());
    }

    void refusesADepthOffTheStraightedge() {
        ExistingDishDialog *dialog = openFromMenu<ExistingDishDialog>(QStringLiteral("既存の皿…"));
        OffsetPage &page = *dialog->offsetPage;
        dialog->pages->setCurrentWidget(&page);
        page.widthBox->setText(QStringLiteral("46"));
        page.heightBox->setText(QStringLiteral("50"));
        page.depthBox->setText(QStringLiteral("4.3"));
        // A good calculation comes first, so that there is a drawing for the refusal to clear.
        QCOMPARE(closingBoxes([&page] { page.calculate->click(); }).count, 0);
        QVERIFY(page.drawing->pixelsPerCm());
        page.depthBox->setText(QStringLiteral("100"));
        const ShownBox box = closingBoxes([&page] { page.calculate->click(); });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text,
                 QStringLiteral("深さは最深点が直定規の上、両縁の間に来る値でなければなりません."));
        QVERIFY(!page.drawing->pixelsPerCm());
    }

    void refusesAFeedOfHundredsOfDigitsAndKeepsItsSize() {
        FeedDialog *dialog = openFromMenu<FeedDialog>(QStringLiteral("給電と効率…"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const int width = dialog->width();
        dialog->feedMeasure->setCurrentIndex(0);
        dialog->feedValue->setText(QStringLiteral("1e300"));
        const ShownBox box = closingBoxes([dialog] { dialog->calculate->click(); });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QStringLiteral("給電の qの値では整数部が 18 桁を超えます."));
        // A long value or message could widen the dialog through a queued layout, so pending
        // events run before the width is compared.
        QCoreApplication::processEvents();
        QCOMPARE(dialog->width(), width);
    }
};

// The application has to exist before the first window. It also outlives the test object, which is
// destroyed first with the last form in it.
int main(int argc, char **argv) {
    TApplication application(argc, argv);
    PointsLimitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "points_limit_test.moc"
