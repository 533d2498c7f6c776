#include "ui/page_parts.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int numberWidth = 80;

} // namespace

QLineEdit *addNumberBox(QWidget &page, QFormLayout &form, const QString &caption,
                        const QString &unit) {
    auto *box = new QLineEdit(&page);
    box->setFixedWidth(numberWidth);
    box->setAccessibleName(caption);
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(new QLabel(unit, &page));
    row->addStretch();
    form.addRow(caption, row);
    return box;
}

QPushButton *newButton(QWidget &page, QBoxLayout &row, const QString &text) {
    auto *button = new QPushButton(text, &page);
    row.addWidget(button);
    return button;
}

void layOutPage(QWidget &page, QFormLayout *boxes, QWidget *values, QWidget *drawing,
                QBoxLayout *buttons) {
    auto *figures = new QVBoxLayout;
    figures->addLayout(boxes);
    figures->addWidget(values, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(figures);
    body->addWidget(drawing, 1);
    auto *layout = new QVBoxLayout(&page);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}
