#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// What the window's plots share: the rectangle their axes span, inside margins left
// for the labels, and its grid, labels, title and frame.
class PlotFrame : public QWidget {
  public:
    // The rectangle the axes span, in the widget's coordinates.
    QRectF plotArea() const;

    QSize sizeHint() const override;

  protected:
    // A grid line and its label: at is a y for a row, an x for a column.
    struct Tick {
        qreal at;
        QString label;
    };

    PlotFrame(QWidget *parent, QMarginsF margins, QSize hint);

    // Grid lines across at the rows and up at the columns, each labelled outside the
    // frame (the rows at the left, the columns below), the columns' title under their
    // labels, the rows' title upright at the left edge, and the frame.
    void paintFrame(QPainter &painter, const std::vector<Tick> &rows,
                    const std::vector<Tick> &columns, const QString &columnsTitle,
                    const QString &rowsTitle) const;

  private:
    QMarginsF margins_;
    QSize hint_;
};
