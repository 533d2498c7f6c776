#include "tiling/map_pages.h"

#include <algorithm>
#include <cmath>

namespace orvessa::sheets {

namespace {

// How many of the grid's windows, `window` long and sharing `overlap`, fit into
// `length`; one at least.
long windowsWithin(double length, double window, double overlap) {
    return std::max(1L, static_cast<long>(std::floor((length - overlap) / (window - overlap))));
}

} // namespace

PlaneRect MapPart::covered(const TileGrid &grid) const {
    const PlaneRect topLeft = grid.window(firstRow, firstColumn);
    const PlaneRect bottomRight = grid.window(lastRow, lastColumn);
    return {topLeft.left, bottomRight.bottom, bottomRight.right, topLeft.top};
}

bool MapPart::holds(const Tile &tile) const {
    return firstRow <= tile.row && tile.row <= lastRow && firstColumn <= tile.column &&
           tile.column <= lastColumn;
}

double mapScale(const TileGrid &grid, const MapPart &part, const AreaSize &area) {
    const PlaneRect covered = part.covered(grid);
    return std::min(area.width / covered.width(), area.height / covered.height());
}

std::vector<MapPart> mapParts(const TileGrid &grid, const AreaSize &area,
                              const std::vector<Tile> &tiles) {
    const MapPart whole{1, grid.rows, 1, grid.columns};
    const double legible =
        std::max(mapWindowWidth / grid.windowWidth, mapWindowHeight / grid.windowHeight);
    if (mapScale(grid, whole, area) >= legible)
        return {whole};
    const long columns = windowsWithin(area.width / legible, grid.windowWidth, grid.overlap);
    const long rows = windowsWithin(area.height / legible, grid.windowHeight, grid.overlap);
    std::vector<MapPart> parts;
    for (long row = 1; row <= grid.rows; row += rows)
        for (long column = 1; column <= grid.columns; column += columns) {
            const MapPart part{row, std::min(grid.rows, row + rows - 1), column,
                               std::min(grid.columns, column + columns - 1)};
            if (std::any_of(tiles.begin(), tiles.end(),
                            [&part](const Tile &tile) { return part.holds(tile); }))
                parts.push_back(part);
        }
    return parts;
}

} // namespace orvessa::sheets
