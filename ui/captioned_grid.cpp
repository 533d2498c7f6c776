#include "ui/captioned_grid.h"

#include <QLabel>

CaptionedGrid::CaptionedGrid(QWidget &owner, int firstRow)
    : owner_(owner), grid_(new QGridLayout), row_(firstRow) {}

void CaptionedGrid::addField(const QString &caption, QWidget *field, const QString &unit) {
    grid_->addWidget(new QLabel(caption, &owner_), row_, 0);
    grid_->addWidget(field, row_, 1);
    grid_->addWidget(new QLabel(unit, &owner_), row_, 2);
    ++row_;
}

QLabel *CaptionedGrid::addValue(const QString &caption, const QString &unit, const QString &tip) {
    auto *value = new QLabel(&owner_);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAccessibleName(caption + QLatin1Char(' ') + unit);
    if (!tip.isEmpty())
        value->setToolTip(tip);
    addField(caption, value, unit);
    return value;
}

QGridLayout *CaptionedGrid::finished() {
    grid_->setRowStretch(row_, 1);
    return grid_;
}
