#pragma once

#include <QGridLayout>
#include <QString>

class QLabel;
class QWidget;

// Rows of a caption, a box or a value, and its unit, as the dialogs list their figures.
class CaptionedGrid {
  public:
    // The grid's rows begin at `firstRow`, the widgets made for them `owner`'s.
    CaptionedGrid(QWidget &owner, int firstRow = 0);

    void addField(const QString &caption, QWidget *field, const QString &unit);

    // A value shown right-aligned and selectable, named for a screen reader by its
    // caption and unit; `tip` where the term needs one.
    QLabel *addValue(const QString &caption, const QString &unit, const QString &tip = {});

    // The grid, its rows ended by a stretch; the caller takes it.
    QGridLayout *finished();

  private:
    QWidget &owner_;
    QGridLayout *grid_;
    int row_;
};
