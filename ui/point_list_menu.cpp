#include "ui/point_list_menu.h"

#include "ui/application.h"
#include "ui/existing_dish_dialog.h"
#include "ui/feed_dialog.h"
#include "ui/template_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

namespace {

QMenu *pointListMenu(QPlainTextEdit &list, const DesignOfInputs &designOfInputs,
                     QLineEdit &efficiencyBox, const DishBoxes &dishBoxes) {
    QMenu *menu = templateContextMenu(list, designOfInputs);
    menu->addSeparator();
    QWidget &window = *list.window();
    QObject::connect(menu->addAction(QStringLiteral("既存の皿…")), &QAction::triggered, menu,
                     guarded([&window, dishBoxes] { openExistingDishDialog(window, dishBoxes); }));
    QObject::connect(menu->addAction(QStringLiteral("給電と効率…")), &QAction::triggered, menu,
                     guarded([&window, designOfInputs, &efficiencyBox, dishBoxes] {
                         openFeedDialog(window, designOfInputs, efficiencyBox, dishBoxes);
                     }));
    return menu;
}

// Shift+F10 opens the menu as the Menu key does, where the caret is: many keyboards
// have no Menu key, and the window has no menu bar.
class MenuKey : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        auto &list = static_cast<QPlainTextEdit &>(*watched);
        const QPoint at = list.cursorRect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at,
                                  list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(&list, &menuKey);
        return true;
    }
};

} // namespace

void attachPointListMenu(QPlainTextEdit &list, DesignOfInputs designOfInputs,
                         QLineEdit &efficiencyBox, DishBoxes dishBoxes) {
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    list.installEventFilter(new MenuKey(&list));
    // The menu that opened last lives until the next one opens: an entry's work
    // (a dialog, a progress loop) runs inside the menu's own click, so the menu must
    // not go while it runs.
    auto last = std::make_shared<QPointer<QMenu>>();
    QObject::connect(
        &list, &QWidget::customContextMenuRequested, &list,
        guarded([&list, designOfInputs, &efficiencyBox, dishBoxes, last](const QPoint &position) {
            delete last->data();
            QMenu *menu = pointListMenu(list, designOfInputs, efficiencyBox, dishBoxes);
            *last = menu;
            menu->popup(list.viewport()->mapToGlobal(position));
        }));
}
