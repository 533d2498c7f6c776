#pragma once

#include "tiling/page_box.h"
#include "tiling/tiling.h"

#include <vector>

namespace orvessa::sheets {

// The block of the grid one page of the assembly map shows, rows and columns
// inclusive.
struct MapPart {
    long firstRow;
    long lastRow;
    long firstColumn;
    long lastColumn;

    PlaneRect covered(const TileGrid &grid) const;
    bool holds(const Tile &tile) const;
};

// Each window on the map at least this large on the paper, mm: its number, of up to
// five digits, then fits at least 2 mm high.
constexpr double mapWindowWidth = 10;
constexpr double mapWindowHeight = 5;

// The map's pages, `area` mm each: the whole grid on one where its windows come out
// large enough there, else the grid in blocks that do, those without a printed tile
// left out.
std::vector<MapPart> mapParts(const TileGrid &grid, const AreaSize &area,
                              const std::vector<Tile> &tiles);

// The scale, mm of paper to the mm, that fits the part into `area`.
double mapScale(const TileGrid &grid, const MapPart &part, const AreaSize &area);

} // namespace orvessa::sheets
