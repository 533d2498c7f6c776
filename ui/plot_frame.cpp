#include "ui/plot_frame.h"

#include <QPainter>

PlotFrame::PlotFrame(QWidget *parent, QMarginsF margins, QSize hint)
    : QWidget(parent), margins_(margins), hint_(hint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRectF PlotFrame::plotArea() const {
    return QRectF(rect()).marginsRemoved(margins_);
}

QSize PlotFrame::sizeHint() const {
    return hint_;
}

void PlotFrame::paintFrame(QPainter &painter, const std::vector<Tick> &rows,
                           const std::vector<Tick> &columns, const QString &columnsTitle,
                           const QString &rowsTitle) const {
    const QRectF area = plotArea();
    const QColor text = palette().text().color();
    QColor grid = text;
    grid.setAlphaF(0.15f);
    const qreal lineHeight = fontMetrics().height();
    for (const Tick &row : rows) {
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), row.at), QPointF(area.right(), row.at));
        painter.setPen(text);
        painter.drawText(QRectF(0, row.at - lineHeight / 2, area.left() - 4, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, row.label);
    }
    for (const Tick &column : columns) {
        painter.setPen(grid);
        painter.drawLine(QPointF(column.at, area.top()), QPointF(column.at, area.bottom()));
        painter.setPen(text);
        painter.drawText(QRectF(column.at - 30, area.bottom() + 4, 60, lineHeight), Qt::AlignCenter,
                         column.label);
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 4 + lineHeight, area.width(), lineHeight),
                     Qt::AlignCenter, columnsTitle);
    painter.save();
    painter.translate(lineHeight / 2 + 2, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -lineHeight / 2, area.height(), lineHeight),
                     Qt::AlignCenter, rowsTitle);
    painter.restore();
    painter.drawRect(area);
}
