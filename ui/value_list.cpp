#include "ui/value_list.h"

#include "ui/box_numbers.h"

#include <QGridLayout>
#include <QLabel>

ValueList::ValueList(QWidget *parent, std::span<const ValueCaption> captions) : QWidget(parent) {
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const ValueCaption &shown : captions) {
        const QString caption = QString::fromUtf8(shown.caption);
        const QString unit = QString::fromUtf8(shown.unit);
        auto *value = new QLabel(this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-000.0000")));
        value->setAccessibleName(caption + QLatin1Char(' ') + unit);
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(new QLabel(unit, this), row, 2);
        values_.push_back(value);
        ++row;
    }
    grid->setRowStretch(row, 1);
    // The values beside their captions, the room left over after the units.
    grid->setColumnStretch(3, 1);
}

void ValueList::setValue(std::size_t row, const QString &text) {
    values_.at(row)->setText(text);
}

void ValueList::setNumbers(std::span<const ShownNumber> numbers, std::size_t firstRow) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        setValue(firstRow + i, localFixed(numbers[i].value, numbers[i].decimals));
}

void ValueList::blank() {
    for (QLabel *value : values_)
        value->clear();
}

QString ValueList::text(std::size_t row) const {
    return values_.at(row)->text();
}
