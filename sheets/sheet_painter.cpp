#include "sheets/sheet_painter.h"

#include "builder/line_styles.h"
#include "sheets/fitted_text.h"
#include "sheets/sheet_error.h"
#include "tiling/drawing_by_column.h"
#include "tiling/page_furniture.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <optional>

namespace orvessa::sheets {

namespace {

// Widths and sizes on the paper, mm.
constexpr double profilePen = 0.3;
constexpr double gridPen = 0.2;

QRectF onPlane(const PlaneRect &rect) {
    return QRectF(QPointF(rect.left, rect.bottom), QPointF(rect.right, rect.top));
}

// The plane (z up) onto the page (y down): `window`'s top left at `topLeft`, mm, at
// `scale` mm of paper per mm of plane.
QTransform planeOnto(const PlaneRect &window, const QPointF &topLeft, double scale) {
    return QTransform(scale, 0, 0, -scale, topLeft.x() - window.left * scale,
                      topLeft.y() + window.top * scale);
}

QPen pen(double width, Qt::PenStyle style = Qt::SolidLine, QColor color = Qt::black) {
    return QPen(color, width, style, Qt::FlatCap, Qt::RoundJoin);
}

QColor colourOf(LineKind kind) {
    const std::string_view colour = lineStyleOf(kind).colour;
    return QColor(QLatin1String(colour.data(), static_cast<qsizetype>(colour.size())));
}

// The kind's colour and dashes as the files have them, `scale` mm of paper to the mm;
// Qt counts dashes in pen widths.
QPen penOf(LineKind kind, double scale) {
    const double width = kind == LineKind::guide ? guidePen : profilePen;
    QPen drawn = pen(width / scale, Qt::SolidLine, colourOf(kind));
    const std::span<const double> dashes = lineStyleOf(kind).dashes;
    if (!dashes.empty()) {
        QList<qreal> pattern;
        for (const double dash : dashes)
            pattern.append(dash / width);
        drawn.setDashPattern(pattern);
    }
    return drawn;
}

QFont sansSerif() {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QStringLiteral("Sans Serif"));
    return font;
}

class SheetPainter {
  public:
    SheetPainter(const SheetPlan &plan, QPagedPaintDevice &device, const SheetProgress &progress)
        : plan_(plan), device_(device), progress_(progress), byColumn_(plan.drawing, plan.grid),
          mm_(onMargins(plan.layout, device)) {
        if (!painter_.begin(&device))
            throw ESheetPaintError("描画を始められません");
    }

    void paintAll() {
        int page = 0;
        for (const MapPart &part : plan_.maps) {
            nextPage(page);
            paintMap(part, page);
        }
        for (const Tile &tile : plan_.tiles) {
            nextPage(page);
            paintTile(tile, page - static_cast<int>(plan_.maps.size()));
        }
        if (!painter_.end())
            throw ESheetPaintError("描画を正しく終えられません");
        if (progress_)
            progress_(page, plan_.pageCount());
    }

  private:
    // Millimetres from the margins' top left onto the device, painted from the paper's
    // corner: the painting sits on the exact margins, not on the device's own.
    static QTransform onMargins(const QPageLayout &layout, const QPagedPaintDevice &device) {
        const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
        return QTransform::fromTranslate(margins.left(), margins.top()) *
               QTransform::fromScale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    }

    // The one before is done when the next begins.
    void nextPage(int &page) {
        if (page > 0) {
            if (progress_)
                progress_(page, plan_.pageCount());
            if (!device_.newPage())
                throw ESheetPaintError("次のページを作れません");
        }
        ++page;
    }

    void onPage(const QTransform &transform = {}) { painter_.setWorldTransform(transform * mm_); }

    void paintHeader() {
        onPage();
        for (const PageText &line : mapHeader(plan_))
            drawText(line);
    }

    void paintMap(const MapPart &part, int page) {
        paintHeader();
        const QRectF area = toQt(plan_.mapArea);
        const PlaneRect covered = part.covered(plan_.grid);
        const double scale = mapScale(plan_.grid, part, plan_.mapArea.size());
        const QPointF topLeft(area.center().x() - covered.width() * scale / 2, area.top());
        painter_.save();
        onPage();
        painter_.setClipRect(QRectF(topLeft, QSizeF(covered.width(), covered.height()) * scale));
        onPage(planeOnto(covered, topLeft, scale));
        drawTemplate(DrawingByColumn::partWithin(plan_.drawing, covered), scale);
        painter_.restore();
        onPage(planeOnto(covered, topLeft, scale));
        drawGrid(part, scale);

        onPage();
        drawStrips(mapLabel(plan_, part, page));
    }

    void paintTile(const Tile &tile, int number) {
        const QRectF window = toQt(plan_.frame.window);
        painter_.save();
        onPage();
        painter_.setClipRect(window);
        onPage(planeOnto(tile.window, window.topLeft(), 1));
        drawTemplate(byColumn_.within(tile.column, tile.window), 1);
        drawJoins(tile);
        painter_.restore();

        onPage();
        painter_.setPen(pen(gridPen));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(window);
        drawStrips(tileLabel(plan_, tile, number));
    }

    // In plane coordinates, `scale` mm of paper to the mm. The lines go out together,
    // a pen at a time: a large dish has thousands of ticks.
    void drawTemplate(const TemplateDrawing &drawing, double scale) {
        painter_.setBrush(Qt::NoBrush);
        for (const DrawnPolyline &polyline : drawing.polylines) {
            painter_.setPen(penOf(lineKindOf(polyline.part), scale));
            QPolygonF points;
            points.reserve(static_cast<qsizetype>(polyline.points.size()));
            for (const PlanePoint &point : polyline.points)
                points << QPointF(point.r, point.z);
            painter_.drawPolyline(points);
        }
        for (const LineKind kind : lineKinds) {
            QList<QLineF> lines;
            for (const DrawnLine &line : drawing.lines)
                if (lineKindOf(line.part) == kind)
                    lines.append(QLineF(line.from.r, line.from.z, line.to.r, line.to.z));
            painter_.setPen(penOf(kind, scale));
            painter_.drawLines(lines);
        }
        for (const DrawnCircle &circle : drawing.circles) {
            painter_.setPen(penOf(lineKindOf(circle.part), scale));
            painter_.drawEllipse(QPointF(circle.centre.r, circle.centre.z), circle.radius,
                                 circle.radius);
        }
        for (const DrawnText &text : drawing.texts)
            drawOnBaseline(text);
    }

    // Towards each printed neighbour: the dashed line to cut along or to lay the cut
    // edge on, and the marks across it, a ring and a bar, to be halved by the cut.
    void drawJoins(const Tile &tile) {
        painter_.setBrush(Qt::NoBrush);
        for (const Join &join : plan_.joinsOf(tile)) {
            const QPointF from(join.from.r, join.from.z);
            const QPointF to(join.to.r, join.to.z);
            painter_.setPen(pen(guidePen, Qt::DashLine));
            painter_.drawLine(from, to);
            // Across the line: a join between columns runs down the page.
            const bool down = join.from.r == join.to.r;
            const QPointF across = down ? QPointF(markArm, 0) : QPointF(0, markArm);
            painter_.setPen(pen(guidePen));
            for (const PlanePoint &mark : join.marks) {
                const QPointF centre(mark.r, mark.z);
                painter_.drawEllipse(centre, markRing, markRing);
                painter_.drawLine(centre - across, centre + across);
            }
        }
    }

    // The part's windows on the map: the printed ones numbered, the left-out ones
    // dotted.
    void drawGrid(const MapPart &part, double scale) {
        for (const MapCell &cell : plan_.mapCells(part)) {
            const QRectF window = onPlane(cell.window);
            const bool printed = cell.number != 0;
            painter_.setPen(printed ? pen(gridPen / scale)
                                    : pen(gridPen / scale, Qt::DotLine, Qt::gray));
            painter_.drawRect(window);
            if (printed)
                drawNumber(cell.column, window, QString::number(cell.number), scale);
        }
    }

    // Where a window's number goes on the map: the first of nine places in the window's
    // own part (clear of the bands it shares), the middle first, where it keeps off the
    // drawing and its title block. Its box is as wide as its digits at the fitted
    // font's size, with a little room.
    std::optional<QRectF> freeNumberBox(long column, const QRectF &window, const QString &number,
                                        double scale) const {
        const double height = mapWindowHeight / scale;
        const QSizeF size(
            estimatedTextWidth(number.toStdString(), TextFitter::glyphShare * height) + height / 5,
            height);
        const double inset = plan_.grid.overlap;
        const QRectF own = window.adjusted(inset, inset, -inset, -inset);
        for (const double up : {0.5, 0.0, 1.0})
            for (const double across : {0.5, 0.0, 1.0}) {
                const QRectF box(QPointF(own.left() + (own.width() - size.width()) * across,
                                         own.top() + (own.height() - size.height()) * up),
                                 size);
                if (own.contains(box) &&
                    !byColumn_.reaches(column, {box.left(), box.top(), box.right(), box.bottom()}))
                    return box;
            }
        return std::nullopt;
    }

    // In the window's middle on a white ground where no place is free: the number
    // stays legible over the drawing.
    void drawNumber(long column, const QRectF &window, const QString &number, double scale) {
        const std::optional<QRectF> free = freeNumberBox(column, window, number, scale);
        const double height = mapWindowHeight / scale;
        const QRectF middle(window.left(), window.center().y() - height / 2, window.width(),
                            height);
        if (!free) {
            const double width =
                estimatedTextWidth(number.toStdString(), TextFitter::glyphShare * height);
            painter_.fillRect(QRectF(window.center().x() - width / 2, middle.top(), width, height)
                                  .intersected(window),
                              Qt::white);
        }
        drawText(free.value_or(middle), number, Qt::AlignHCenter);
    }

    // The two 100 mm bars, the words to print at full size and the page's label.
    void drawStrips(const std::string &label) {
        const PageStrips strips = pageStrips(plan_.frame, label);
        for (const PageBox &bar : strips.bars)
            painter_.fillRect(toQt(bar), Qt::black);
        QList<QLineF> ticks;
        for (const PageLine &tick : strips.ticks)
            ticks.append(QLineF(tick.x1, tick.y1, tick.x2, tick.y2));
        painter_.setPen(pen(guidePen));
        painter_.drawLines(ticks);
        for (const PageText &text : strips.texts)
            drawText(text);
    }

    void drawText(const PageText &text) {
        drawText(toQt(text.box), QString::fromStdString(text.text),
                 text.centred ? Qt::AlignHCenter : Qt::AlignLeft, text.upward,
                 text.bold ? QFont::Bold : QFont::Normal);
    }

    // Fits one line of text into the box (current coordinates), in a font sized in
    // the device's own pixels so that the glyphs are never hinted at a tiny size.
    void drawText(const QRectF &box, const QString &text, Qt::Alignment alignment,
                  bool upward = false, QFont::Weight weight = QFont::Normal) {
        const QRectF onDevice = painter_.worldTransform().mapRect(box);
        const FittedText &fitted = fitter_.fit(text, onDevice.size(), upward, weight, alignment);
        painter_.save();
        painter_.resetTransform();
        painter_.setPen(Qt::black);
        painter_.translate(onDevice.center());
        if (upward)
            painter_.rotate(-90);
        for (const QGlyphRun &run : fitted.glyphs)
            painter_.drawGlyphRun(fitted.topLeft, run);
        painter_.restore();
    }

    // From its baseline's start, the font `height` to the em as the SVG has it, sized in
    // the device's pixels as drawText's.
    void drawOnBaseline(const DrawnText &text) {
        const QTransform &onDevice = painter_.worldTransform();
        const QPointF start = onDevice.map(QPointF(text.start.r, text.start.z));
        QFont font = font_;
        font.setPixelSize(std::max(1, qRound(text.height * std::abs(onDevice.m22()))));
        painter_.save();
        painter_.resetTransform();
        painter_.setFont(font);
        painter_.setPen(colourOf(lineKindOf(text.part)));
        painter_.drawText(start, QString::fromStdString(text.text));
        painter_.restore();
    }

    const SheetPlan &plan_;
    QPagedPaintDevice &device_;
    const SheetProgress &progress_;
    const DrawingByColumn byColumn_;
    QTransform mm_;
    QPainter painter_;
    QFont font_ = sansSerif();
    TextFitter fitter_{font_, device_};
};

} // namespace

void paintSheets(const SheetPlan &plan, QPagedPaintDevice &device, const SheetProgress &progress) {
    if (!device.setPageLayout(plan.layout))
        throw ESheetPaintError("出力先がページの設定を受け付けません");
    SheetPainter(plan, device, progress).paintAll();
}

} // namespace orvessa::sheets
