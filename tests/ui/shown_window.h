// The window as the window's tests start it, and its point list's menu as the user
// opens it.
#pragma once

#include "calc/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/point_list_menu.h"

#include <QMenu>

#include <memory>

namespace orvessa::test {

// A new window, shown, with "." as the decimal separator; the test waits for it.
inline std::unique_ptr<TForm1> shownWindow() {
    setDecimalSeparator(".");
    auto window = std::make_unique<TForm1>();
    window->show();
    return window;
}

// The point list's context menu, whose entries end with 既存の皿… and 給電と効率….
inline std::unique_ptr<QMenu> pointListMenuOf(TForm1 &window) {
    TForm1 *form = &window;
    return std::unique_ptr<QMenu>(
        pointListMenu(*form->Memo1, [form] { return form->inputDesign(); }, *form->EdEffi,
                      {form->EdDia, form->EdFD, [form] { form->Button1->click(); }}));
}

} // namespace orvessa::test
