#include "tiling/tile_plan.h"

#include "tiling/drawing_by_column.h"
#include "tiling/tiling_error.h"

#include <algorithm>
#include <utility>

namespace orvessa::sheets {

namespace {

constexpr double leftStripWidth = 16;
// Its bars, words and label take the top 20.5 mm; the rest keeps the label 3.5 mm
// above the margin, outside the band at the paper's bottom edge (12.7 mm on many
// printers) that is not printed.
constexpr double bottomStripHeight = 24;
constexpr double mmPerInch = 25.4;

PageFrame frameOf(const AreaSize &printable) {
    const double windowHeight = printable.height - bottomStripHeight;
    return {printable,
            {leftStripWidth, 0, printable.width - leftStripWidth, windowHeight},
            {0, windowHeight, printable.width, bottomStripHeight},
            {0, 0, leftStripWidth, windowHeight}};
}

// The title block and the assembly hint above it.
PageBox mapAreaOf(const PageFrame &frame, const TemplateDrawing &drawing) {
    const auto titleLines =
        std::count_if(drawing.texts.begin(), drawing.texts.end(),
                      [](const DrawnText &t) { return t.part == DrawingPart::title; });
    const double header = static_cast<double>(titleLines + assemblyHintLines) * mapHeaderLine;
    const PageBox &window = frame.window;
    return {window.left, window.top + header, window.width, window.height - header};
}

} // namespace

AreaSize paperSize(PrintPaper paper) {
    return paper == PrintPaper::letter ? AreaSize{8.5 * mmPerInch, 11 * mmPerInch}
                                       : AreaSize{210, 297};
}

bool TilePlan::prints(long row, long column) const {
    const auto before = [](const Tile &tile, std::pair<long, long> place) {
        return std::pair(tile.row, tile.column) < place;
    };
    const auto found = std::lower_bound(tiles.begin(), tiles.end(), std::pair(row, column), before);
    return found != tiles.end() && found->row == row && found->column == column;
}

std::vector<Join> TilePlan::joinsOf(const Tile &tile) const {
    std::vector<Join> joins;
    const long sides[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto &side : sides) {
        const long row = tile.row + side[0];
        const long column = tile.column + side[1];
        if (prints(row, column))
            joins.push_back(joinAcross(sharedBand(tile.window, grid.window(row, column))));
    }
    return joins;
}

std::vector<MapCell> TilePlan::mapCells(const MapPart &part) const {
    std::vector<MapCell> cells;
    auto tile = tiles.begin();
    for (long row = part.firstRow; row <= part.lastRow; ++row)
        for (long column = part.firstColumn; column <= part.lastColumn; ++column) {
            const auto place = std::pair(row, column);
            tile = std::lower_bound(tile, tiles.end(), place,
                                    [](const Tile &t, std::pair<long, long> p) {
                                        return std::pair(t.row, t.column) < p;
                                    });
            const bool printed = tile != tiles.end() && std::pair(tile->row, tile->column) == place;
            cells.push_back(
                {grid.window(row, column), column, printed ? tile - tiles.begin() + 1 : 0});
        }
    return cells;
}

TilePlan planTiles(TemplateDrawing drawing, const AreaSize &printable) {
    const PageFrame frame = frameOf(printable);
    const TileGrid grid =
        planGrid(drawing.bounds, frame.window.width, frame.window.height, tileOverlap);
    if (grid.rows * grid.columns > maxSheetWindows)
        throw ETooManySheets(grid.rows * grid.columns, maxSheetWindows);
    const DrawingByColumn byColumn(drawing, grid);
    std::vector<Tile> tiles =
        tilesToPrint(grid, [&byColumn](const Tile &tile, const PlaneRect &area) {
            return byColumn.reaches(tile.column, area);
        });
    const PageBox mapArea = mapAreaOf(frame, drawing);
    std::vector<MapPart> maps = mapParts(grid, mapArea.size(), tiles);
    return {frame, std::move(drawing), grid, std::move(tiles), mapArea, std::move(maps)};
}

} // namespace orvessa::sheets
