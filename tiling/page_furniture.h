#pragma once

#include "tiling/tile_plan.h"

#include <string>
#include <vector>

namespace orvessa::sheets {

// One line of words fitted into its box on the page, from its left or centred, and
// upright or turned to read upward.
struct PageText {
    PageBox box;
    std::string text;
    bool centred = false;
    bool upward = false;
    bool bold = false;
};

struct PageLine {
    double x1;
    double y1;
    double x2;
    double y2;
};

// What every page has beside the drawing: the two 100 mm bars with a tick each cm,
// the words to print at full size and the page's label.
struct PageStrips {
    std::vector<PageBox> bars;
    std::vector<PageLine> ticks;
    std::vector<PageText> texts;
};

constexpr double barLength = 100; // mm
constexpr double guidePen = 0.15; // mm, the ticks' and the join marks'
constexpr double markArm = 4;     // mm, half the bar across a join
constexpr double markRing = 2;    // mm, the ring's radius

PageStrips pageStrips(const PageFrame &frame, const std::string &label);

// The map's lines above it: the title block's, then how to join the pages.
std::vector<PageText> mapHeader(const TilePlan &plan);

// "assembly map: 6 pages in 3 rows, 2 columns", or, on several, which part it shows.
std::string mapLabel(const TilePlan &plan, const MapPart &part, int page);

// "2/6, row 1, column 2".
std::string tileLabel(const TilePlan &plan, const Tile &tile, long number);

} // namespace orvessa::sheets
