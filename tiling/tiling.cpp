#include "tiling/tiling.h"

#include <algorithm>
#include <cmath>

namespace orvessa::sheets {

namespace {

// Lengths come from floating-point sums: a drawing that fits to a micrometre fits.
constexpr double slack = 1e-6;
constexpr long mostTiles = 1000000000;

} // namespace

long tilesAcross(double length, double window, double overlap) {
    const double beyondFirst = length - window;
    if (beyondFirst <= slack)
        return 1;
    const double more = std::ceil((beyondFirst - slack) / (window - overlap));
    return more < mostTiles ? 1 + static_cast<long>(more) : mostTiles;
}

TileGrid planGrid(const PlaneRect &drawing, double windowWidth, double windowHeight,
                  double overlap) {
    const long columns = tilesAcross(drawing.width(), windowWidth, overlap);
    const long rows = tilesAcross(drawing.height(), windowHeight, overlap);
    const double width = columns * (windowWidth - overlap) + overlap;
    const double height = rows * (windowHeight - overlap) + overlap;
    const double left = drawing.left - (width - drawing.width()) / 2;
    const double bottom = drawing.bottom - (height - drawing.height()) / 2;
    return {{left, bottom, left + width, bottom + height},
            columns,
            rows,
            windowWidth,
            windowHeight,
            overlap};
}

PlaneRect TileGrid::window(long row, long column) const {
    const double left = covered.left + (column - 1) * (windowWidth - overlap);
    const double top = covered.top - (row - 1) * (windowHeight - overlap);
    return {left, top - windowHeight, left + windowWidth, top};
}

namespace {

// A window in a 3 x 3 split: its corners, its sides' bands and its middle; -1, 0, 1
// across (left to right) and down (bottom to top).
PlaneRect cellOf(const PlaneRect &window, double overlap, int across, int up) {
    const double r[] = {window.left, window.left + overlap, window.right - overlap, window.right};
    const double z[] = {window.bottom, window.bottom + overlap, window.top - overlap, window.top};
    return {r[across + 1], z[up + 1], r[across + 2], z[up + 2]};
}

// Printed tiles by their place in the grid.
class PrintedGrid {
  public:
    explicit PrintedGrid(const TileGrid &grid)
        : grid_(grid), printed_(static_cast<std::size_t>(grid.rows * grid.columns)) {}

    bool at(long row, long column) const {
        return row >= 1 && row <= grid_.rows && column >= 1 && column <= grid_.columns &&
               printed_[index(row, column)];
    }
    void set(const Tile &tile, bool printed) { printed_[index(tile.row, tile.column)] = printed; }

    // A cell lies in the window of each neighbour that is no further off than it is;
    // rows count down while `up` counts up.
    bool shown(const Tile &tile, int across, int up) const {
        for (const int dr : {0, -up})
            for (const int dc : {0, across})
                if ((dr != 0 || dc != 0) && at(tile.row + dr, tile.column + dc))
                    return true;
        return false;
    }

  private:
    std::size_t index(long row, long column) const {
        return static_cast<std::size_t>((row - 1) * grid_.columns + (column - 1));
    }

    const TileGrid &grid_;
    std::vector<bool> printed_;
};

bool ownAreaHolds(const Tile &tile, const PrintedGrid &printed, double overlap,
                  const HoldsSomething &holds) {
    for (int across = -1; across <= 1; ++across)
        for (int up = -1; up <= 1; ++up)
            if (!printed.shown(tile, across, up) &&
                holds(tile, cellOf(tile.window, overlap, across, up)))
                return true;
    return false;
}

} // namespace

// Left out one at a time, each against the neighbours still printed: what a tile
// left out shows stays on one of them, and what a kept tile alone shows stays its own.
std::vector<Tile> tilesToPrint(const TileGrid &grid, const HoldsSomething &holds) {
    std::vector<Tile> reaching;
    PrintedGrid printed(grid);
    for (long row = 1; row <= grid.rows; ++row)
        for (long column = 1; column <= grid.columns; ++column)
            if (const Tile tile{row, column, grid.window(row, column)}; holds(tile, tile.window)) {
                reaching.push_back(tile);
                printed.set(tile, true);
            }
    std::vector<Tile> tiles;
    for (const Tile &tile : reaching) {
        if (ownAreaHolds(tile, printed, grid.overlap, holds))
            tiles.push_back(tile);
        else
            printed.set(tile, false);
    }
    return tiles;
}

PlaneRect sharedBand(const PlaneRect &one, const PlaneRect &other) {
    return {std::max(one.left, other.left), std::max(one.bottom, other.bottom),
            std::min(one.right, other.right), std::min(one.top, other.top)};
}

Join joinAcross(const PlaneRect &band) {
    if (band.height() > band.width()) {
        const double r = (band.left + band.right) / 2;
        const auto at = [&](double share) {
            return PlanePoint{r, band.bottom + band.height() * share};
        };
        return {{r, band.bottom}, {r, band.top}, {at(0.25), at(0.75)}};
    }
    const double z = (band.bottom + band.top) / 2;
    const auto at = [&](double share) { return PlanePoint{band.left + band.width() * share, z}; };
    return {{band.left, z}, {band.right, z}, {at(0.25), at(0.75)}};
}

} // namespace orvessa::sheets
