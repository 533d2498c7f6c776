#pragma once

#include "measure/offset_dish.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

// The colours a reader tells the parts of the drawing apart by.
namespace offsetDrawingColours {
inline const QColor dish{0x1f, 0x77, 0xb4};
inline const QColor straightedge{0x7f, 0x7f, 0x7f};
inline const QColor tape{0xff, 0x7f, 0x0e};
inline const QColor focus{0xd6, 0x27, 0x28};
inline const QColor depth{0x2c, 0xa0, 0x2c};
} // namespace offsetDrawingColours

// An offset dish from the side, cut through its long diameter (or a prime-focus dish
// through its axis): the dish under the
// straightedge from the lower rim (left) to the upper, the focus over it with the two
// tapes from the rims that find it, and the depth where it is greatest. Drawn from the
// parent paraboloid itself, so that where its marks fall checks the dish's figures.
// Empty until given a dish.
class OffsetDrawing : public QWidget {
  public:
    explicit OffsetDrawing(QWidget *parent = nullptr);

    void setDish(double widthCm, double heightCm, const orvessa::OffsetDish &dish);
    // A prime-focus dish, cut through its axis: both rims alike, the depth at the centre.
    void setPrimeFocusDish(double diameterCm, double focalLengthCm, double rimToFocusCm);
    void clear();

    // The marks' centres in the widget's coordinates, and its scale; none without a dish.
    std::optional<double> pixelsPerCm() const;
    QPointF lowerRimMark() const;
    QPointF upperRimMark() const;
    QPointF focusMark() const;
    QPointF deepestMark() const;     // on the dish
    QPointF deepestFootMark() const; // on the straightedge above it

    // A text of the drawing and the box it is drawn in, kept inside the widget.
    struct Label {
        QString text;
        QRectF box;
    };
    // The tapes' lengths (lower, upper), the rims', the depth's and the focus's labels.
    std::vector<Label> labels() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    // In cm: u along the straightedge from the lower rim, w over it toward the focus.
    QPointF onDish(double parentX) const;
    QPointF focusCm() const;
    QRectF extentCm() const;
    QPointF at(QPointF cm) const;
    Label tapeLabel(QPointF rim, double lengthCm) const;
    Label labelAt(const QString &text, QPointF centre) const;

    struct Cut {
        double cosAlpha;
        double sinAlpha;
        double focalLengthCm;
        double lowerRimX; // from the parent axis
        double upperRimX;
        double deepestX; // where the slope is the rim plane's
    };
    std::optional<Cut> cut_;
    orvessa::OffsetDish dish_{};
};
