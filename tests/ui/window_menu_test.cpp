// The point list's menu and the dialogs it opens, through the window's own menu:
// each dialog its own, in either order and as often as asked, beside the window
// where the screen has room, and within the screen with its buttons in view.
#include "calc/decimal_separator.h"
#include "tests/ui/calc_presser.h"
#include "tests/ui/window_menu.h"
#include "ui/Unit1.h"
#include "ui/existing_dish_dialog.h"
#include "ui/feed_dialog.h"
#include "ui/placement.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace orvessa::test;

namespace {

const QString dishEntry = QStringLiteral("既存の皿…");
const QString feedEntry = QStringLiteral("給電と効率…");

QDialog *dialogOf(TForm1 &form, const QString &entry) {
    if (entry == feedEntry)
        return form.findChild<FeedDialog *>();
    return form.findChild<ExistingDishDialog *>();
}

QString rectText(const QRect &rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

qint64 areaOf(const QRect &rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

class WindowMenuTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TForm1> form;

    // Chooses the entry as the user does, closing any error box; the dialog it opened.
    QDialog *open(const QString &entry) {
        const ShownBox box = closingBoxes([&] { QVERIFY(chooseListEntry(*form, entry)); });
        if (box.count != 0)
            qWarning("%s showed %s", qPrintable(entry), qPrintable(box.text));
        QDialog *dialog = dialogOf(*form, entry);
        if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog))
            qWarning("%s was never shown", qPrintable(entry));
        return dialog;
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

    void opensEachDialogInEitherOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("the dish, then the feed") << dishEntry << feedEntry;
        QTest::newRow("the feed, then the dish") << feedEntry << dishEntry;
    }

    // Each entry opens its own dialog, closed with Esc and opened again, three times.
    void opensEachDialogInEitherOrder() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        for (int round = 0; round < 3; ++round)
            for (const QString &entry : {first, second}) {
                QDialog *dialog = open(entry);
                QVERIFY2(dialog != nullptr, qPrintable(entry));
                QVERIFY2(dialog->isVisible(), qPrintable(entry));
                QCOMPARE(QApplication::activeWindow(), dialog);
                QTest::keyClick(dialog, Qt::Key_Escape);
                QVERIFY(!dialog->isVisible());
            }
        QCOMPARE(form->findChildren<FeedDialog *>().size(), 1);
        QCOMPARE(form->findChildren<ExistingDishDialog *>().size(), 1);
        QVERIFY(!form->findChild<FeedDialog *>()->valueText(FeedValue::q).isEmpty());
    }

    void opensTheMenuWithShiftF10() {
        form->Memo1->setFocus();
        QTest::keyClick(form->Memo1, Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = openPopupMenu();
        QVERIFY(menu != nullptr);
        QVERIFY(entryOf(*menu, feedEntry) != nullptr);
        closeMenu(*menu);
        QCOMPARE(openPopupMenu(), nullptr);
    }

    void placesEachDialogBesideTheWindow_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("the dish") << dishEntry;
        QTest::newRow("the feed") << feedEntry;
    }

    // Beside the window where the screen has room for it; else, whole on the
    // screen, covering no more of the window than any place beside it would.
    void placesEachDialogBesideTheWindow() {
        QFETCH(QString, entry);
        QDialog *dialog = open(entry);
        QVERIFY(dialog != nullptr);
        const QRect available = form->screen()->availableGeometry();
        const QRect window = form->frameGeometry();
        const QRect placed = dialog->frameGeometry();
        const QString where = rectText(placed) + QStringLiteral(" beside ") + rectText(window) +
                              QStringLiteral(" on ") + rectText(available);
        QVERIFY2(available.contains(placed), qPrintable(where));
        const bool room = placed.width() <= available.right() - window.right() ||
                          placed.width() <= window.left() - available.left();
        if (room)
            QVERIFY2(!placed.intersects(window), qPrintable(where));
        for (const QPoint &side : {QPoint(window.right() + 1, window.top()),
                                   QPoint(window.left() - placed.width(), window.top())}) {
            const QRect there(placeOnScreen(available, placed.size(), side), placed.size());
            QVERIFY2(areaOf(placed.intersected(window)) <= areaOf(there.intersected(window)),
                     qPrintable(where));
        }
    }

    // On a small or scaled screen the dialog shrinks to it and scrolls; its buttons
    // stay in view.
    void fitsEachDialogOnTheScreen_data() { placesEachDialogBesideTheWindow_data(); }

    void fitsEachDialogOnTheScreen() {
        QFETCH(QString, entry);
        QDialog *dialog = open(entry);
        QVERIFY(dialog != nullptr);
        const QRect available = form->screen()->availableGeometry();
        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(rectText(dialog->frameGeometry()) + QStringLiteral(" on ") +
                            rectText(available)));
        const QList<QAbstractButton *> buttons =
            dialog->findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly)->buttons();
        QVERIFY(!buttons.isEmpty());
        for (const QAbstractButton *button : buttons) {
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(button->isVisible() && available.contains(onScreen),
                     qPrintable(button->text() + QLatin1Char(' ') + rectText(onScreen)));
        }
    }
};

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
