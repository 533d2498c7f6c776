#pragma once

#include "calc/decimal_separator.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace orvessa::test {

// What the error box showed, if one opened.
struct ShownBox {
    int count = 0;
    QString title;
    QString text;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
    QSize size;
    QStringList buttons;
};

inline void closeBoxNoting(ShownBox &shown) {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    ++shown.count;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.details = box->detailedText();
    shown.icon = box->icon();
    shown.format = box->textFormat();
    shown.modal = box->isModal();
    shown.size = box->size();
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
        shown.buttons << button->text();
    box->button(QMessageBox::Ok)->click();
}

// Runs `act`, closing every error box it opens and noting what the box showed.
inline ShownBox closingBoxes(const std::function<void()> &act) {
    ShownBox shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] { closeBoxNoting(shown); });
    closer.start(0);
    act();
    return shown;
}

// Presses Calc. as the user does, through the event loop, and closes every error
// box that opens, noting what it showed.
inline ShownBox pressCalc(TForm1 &form) {
    ShownBox shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] { closeBoxNoting(shown); });
    closer.start(0);
    form.Button1->setFocus();
    QTest::keyClick(form.Button1, Qt::Key_Space);
    return shown;
}

// The window as it first shows, reading and writing numbers with ".".
inline std::unique_ptr<TForm1> shownWindow() {
    orvessa::setDecimalSeparator(".");
    auto form = std::make_unique<TForm1>();
    form->show();
    return form;
}

inline void setInputs(TForm1 &form, const QStringList &texts) {
    QLineEdit *const edits[] = {form.EdDia, form.EdFD, form.EdStep, form.EdEffi, form.EdGHz};
    for (int i = 0; i < 5; ++i)
        edits[i]->setText(texts.at(i));
}

} // namespace orvessa::test
