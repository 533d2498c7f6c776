#pragma once

#include "builder/plane_rect.h"
#include "builder/template_geometry.h"

#include <functional>
#include <vector>

namespace orvessa::sheets {

// The windows onto the drawing that the pages show: a grid centred on the drawing,
// neighbouring windows sharing a band of `overlap` mm. Row 1 is at the top, column 1
// at the left.
struct TileGrid {
    PlaneRect covered; // the whole grid
    long columns;
    long rows;
    double windowWidth;
    double windowHeight;
    double overlap;

    PlaneRect window(long row, long column) const;
};

// The fewest windows across one length: n windows cover n (window - overlap) + overlap.
// Past a billion the count stops growing: such a grid is refused anyway.
long tilesAcross(double length, double window, double overlap);

TileGrid planGrid(const PlaneRect &drawing, double windowWidth, double windowHeight,
                  double overlap);

struct Tile {
    long row;
    long column;
    PlaneRect window;
};

// Whether the drawing reaches `area`, a part of `tile`'s window.
using HoldsSomething = std::function<bool(const Tile &tile, const PlaneRect &area)>;

// The grid's tiles to print, row by row: every one whose own area (its window less
// the bands it shares with printed neighbours) holds something. A tile repeating
// only what its printed neighbours show is left out, so all of the drawing is
// printed on some page and no page is printed for its bands alone.
std::vector<Tile> tilesToPrint(const TileGrid &grid, const HoldsSomething &holds);

// The band two neighbouring windows share.
PlaneRect sharedBand(const PlaneRect &one, const PlaneRect &other);

// The line the upper or left page is cut along, in the middle of the band, and the
// marks across it at a quarter and three quarters along: the same on both pages, and
// half of each left on either side of the cut.
struct Join {
    PlanePoint from;
    PlanePoint to;
    PlanePoint marks[2];
};

Join joinAcross(const PlaneRect &band);

} // namespace orvessa::sheets
