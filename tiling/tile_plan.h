#pragma once

#include "builder/template_drawing.h"
#include "tiling/map_pages.h"
#include "tiling/page_box.h"
#include "tiling/tiling.h"

#include <vector>

namespace orvessa::sheets {

// Where things go on every page, mm from the top left of the paper's margins, y down.
struct PageFrame {
    AreaSize printable;  // the paper less its margins
    PageBox window;      // the page's part of the drawing, at 1:1
    PageBox bottomStrip; // the bar across, the words, the page's label
    PageBox leftStrip;   // the bar down
};

constexpr double mapHeaderLine = 5; // mm, each line of the map's header
constexpr int assemblyHintLines = 2;
constexpr double sheetMargin = 10;      // mm all round
constexpr double tileOverlap = 10;      // mm that neighbouring pages share
constexpr long maxSheetWindows = 20000; // the grid of a dish some 30 m across

// The papers a template is printed on, upright.
enum class PrintPaper { a4, letter };

// Its size, mm, as Qt's page layout gives it in mm: A4 210 x 297, Letter 8.5 x 11 in.
AreaSize paperSize(PrintPaper paper);

// A window of the map: its place on the plane and its page's number, 0 for a window
// left out.
struct MapCell {
    PlaneRect window;
    long column; // the grid's
    long number;
};

// The template cut into pages: the assembly map on one page or more, then each tile
// to print, row by row.
struct TilePlan {
    PageFrame frame;
    TemplateDrawing drawing;
    TileGrid grid;
    std::vector<Tile> tiles;
    PageBox mapArea; // below the map's header
    std::vector<MapPart> maps;

    int pageCount() const { return static_cast<int>(maps.size() + tiles.size()); }
    // Whether that window of the grid is printed.
    bool prints(long row, long column) const;
    // Towards each printed neighbour, the line to cut along or lay the cut edge on.
    std::vector<Join> joinsOf(const Tile &tile) const;
    // The part's windows, row by row.
    std::vector<MapCell> mapCells(const MapPart &part) const;
};

// Raises ETooManySheets when the grid would pass maxSheetWindows.
TilePlan planTiles(TemplateDrawing drawing, const AreaSize &printable);

} // namespace orvessa::sheets
