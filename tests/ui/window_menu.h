#pragma once

// The point list's menu as the user meets it: opened by a right click on the list
// (or the keyboard) through the window's own handler, an entry chosen with a click.
// Nothing here builds a menu of its own, so a test sees the window's real wiring.

#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QtTest>

namespace orvessa::test {

// The popup menu open now, if any.
inline QMenu *openPopupMenu() {
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// A right click in the middle of the list, as the windowing system delivers it;
// the menu it opened, or nullptr.
inline QMenu *openListMenu(TForm1 &form) {
    QWidget *viewport = form.Memo1->viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &click);
    return openPopupMenu();
}

inline QStringList entriesOf(const QMenu &menu) {
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << action->text();
    return texts;
}

inline QAction *entryOf(const QMenu &menu, const QString &text) {
    for (QAction *action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Closes the open menu as Esc does.
inline void closeMenu(QMenu &menu) {
    QTest::keyClick(&menu, Qt::Key_Escape);
}

// Opens the list's menu and clicks the entry with this text; returns once the
// entry's work is done (dialogs it runs are answered by the caller's timers).
// Fails the test where the menu or the entry is missing.
inline bool chooseListEntry(TForm1 &form, const QString &text) {
    QMenu *menu = openListMenu(form);
    if (menu == nullptr) {
        qWarning("the list opened no menu");
        return false;
    }
    QAction *entry = entryOf(*menu, text);
    if (entry == nullptr || !entry->isEnabled()) {
        qWarning("the list's menu has no enabled entry %s", qPrintable(text));
        closeMenu(*menu);
        return false;
    }
    const QPoint at = menu->actionGeometry(entry).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    return true;
}

} // namespace orvessa::test
