#pragma once

#include "ui/application.h"

#include <QPushButton>

class QBoxLayout;
class QFormLayout;
class QLineEdit;

// The parts the existing-dish dialog's pages are made of.

// A box for a number, in a row of the form, captioned and with its unit after it.
QLineEdit *addNumberBox(QWidget &page, QFormLayout &form, const QString &caption,
                        const QString &unit);

QPushButton *newButton(QWidget &page, QBoxLayout &row, const QString &text);

// The page's boxes over its values at the left, its drawing beside them, and its row
// of buttons under both.
void layOutPage(QWidget &page, QFormLayout *boxes, QWidget *values, QWidget *drawing,
                QBoxLayout *buttons);

// A button at the end of the row, its presses handled as the window's are: an error
// shows in the error box.
template <class Handler>
QPushButton *addButton(QWidget &page, QBoxLayout &row, const QString &text, Handler handler) {
    QPushButton *button = newButton(page, row, text);
    QObject::connect(button, &QPushButton::clicked, button, guarded(std::move(handler)));
    return button;
}
