#include "sheets/sheet_plan.h"

#include "sheets/drawing_by_column.h"
#include "sheets/sheet_error.h"

#include <algorithm>

namespace orvessa::sheets {

namespace {

constexpr double leftStripWidth = 16;
// Its bars, words and label take the top 20.5 mm; the rest keeps the label 3.5 mm
// above the margin, outside the band at the paper's bottom edge (12.7 mm on many
// printers) that is not printed.
constexpr double bottomStripHeight = 24;

SheetFrame frameOf(const QPageLayout &layout) {
    const QSizeF printable = layout.fullRect(QPageLayout::Millimeter)
                                 .marginsRemoved(layout.margins(QPageLayout::Millimeter))
                                 .size();
    const double windowHeight = printable.height() - bottomStripHeight;
    return {printable,
            {leftStripWidth, 0, printable.width() - leftStripWidth, windowHeight},
            {0, windowHeight, printable.width(), bottomStripHeight},
            {0, 0, leftStripWidth, windowHeight}};
}

// The title block and the assembly hint above it.
QRectF mapAreaOf(const SheetFrame &frame, const TemplateDrawing &drawing) {
    const auto titleLines =
        std::count_if(drawing.texts.begin(), drawing.texts.end(),
                      [](const DrawnText &t) { return t.part == DrawingPart::title; });
    return frame.window.adjusted(0, (titleLines + assemblyHintLines) * mapHeaderLine, 0, 0);
}

} // namespace

bool SheetPlan::prints(long row, long column) const {
    const auto before = [](const Tile &tile, std::pair<long, long> place) {
        return std::pair(tile.row, tile.column) < place;
    };
    const auto found = std::lower_bound(tiles.begin(), tiles.end(), std::pair(row, column), before);
    return found != tiles.end() && found->row == row && found->column == column;
}

QPageLayout sheetLayout(const QPageSize &paper, QPageLayout::Orientation orientation) {
    QPageLayout layout(paper, orientation,
                       QMarginsF(sheetMargin, sheetMargin, sheetMargin, sheetMargin),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

SheetPlan planSheets(const TemplateGeometry &geometry, const QPageLayout &layout) {
    return planSheets(layOutTemplate(geometry), layout);
}

SheetPlan planSheets(TemplateDrawing drawing, const QPageLayout &layout) {
    const SheetFrame frame = frameOf(layout);
    const TileGrid grid =
        planGrid(drawing.bounds, frame.window.width(), frame.window.height(), tileOverlap);
    if (grid.rows * grid.columns > maxSheetWindows)
        throw ETooManySheets(grid.rows * grid.columns, maxSheetWindows);
    const DrawingByColumn byColumn(drawing, grid);
    std::vector<Tile> tiles =
        tilesToPrint(grid, [&byColumn](const Tile &tile, const PlaneRect &area) {
            return byColumn.reaches(tile.column, area);
        });
    const QRectF mapArea = mapAreaOf(frame, drawing);
    std::vector<MapPart> maps = mapParts(grid, mapArea.size(), tiles);
    return {layout, frame, std::move(drawing), grid, std::move(tiles), mapArea, std::move(maps)};
}

} // namespace orvessa::sheets
