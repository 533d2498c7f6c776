#include "tiling/page_furniture.h"

namespace orvessa::sheets {

namespace {

constexpr double barThickness = 2;
constexpr double barTick = 1.5;
constexpr double textLine = 5;

const char *const printAtFullSize =
    "Print at 100 % / actual size, no fitting to the page: each bar measures 100 mm.";
const char *const assemblyHint[assemblyHintLines] = {
    "To join the pages, cut each one's right and bottom edges along the dashed line through "
    "the half marks,",
    "lay it over the page to its right or below it, the cut edge on that page's dashed line "
    "and the half marks meeting, and tape.",
};

// "1 row", "2 rows".
std::string counted(long count, const char *one, const char *many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

} // namespace

PageStrips pageStrips(const PageFrame &frame, const std::string &label) {
    const double left = frame.window.left;
    const double barTop = frame.bottomStrip.top + 4;
    const double barLeft = frame.leftStrip.right() - 7;
    const double top = frame.leftStrip.top;
    PageStrips strips;
    strips.bars = {{left, barTop, barLength, barThickness},
                   {barLeft, top, barThickness, barLength}};
    for (int cm = 0; cm <= 10; ++cm) {
        const double along = cm * 10.0;
        strips.ticks.push_back({left + along, barTop - barTick, left + along, barTop});
        const double down = top + along;
        strips.ticks.push_back(
            {barLeft + barThickness, down, barLeft + barThickness + barTick, down});
    }
    const std::string hundred = "100 mm";
    strips.texts = {
        {{left + barLength + 2, barTop - 1.5, 30, textLine}, hundred},
        {{barLeft - 7, top, 6, barLength}, hundred, true, true},
        {{left, barTop + 4, frame.window.width, textLine}, printAtFullSize},
        {{left, barTop + 10.5, frame.window.width, 6}, label, false, false, true},
    };
    return strips;
}

std::vector<PageText> mapHeader(const TilePlan &plan) {
    const PageBox &window = plan.frame.window;
    std::vector<PageText> lines;
    const auto line = [&](const std::string &text) {
        const double top = window.top + static_cast<double>(lines.size()) * mapHeaderLine;
        lines.push_back({{window.left, top, window.width, mapHeaderLine}, text});
    };
    for (const DrawnText &title : plan.drawing.texts)
        if (title.part == DrawingPart::title)
            line(title.text);
    for (const char *hint : assemblyHint)
        line(hint);
    return lines;
}

std::string mapLabel(const TilePlan &plan, const MapPart &part, int page) {
    const TileGrid &grid = plan.grid;
    const std::string whole = counted(static_cast<long>(plan.tiles.size()), "page", "pages") +
                              " in " + counted(grid.rows, "row", "rows") + ", " +
                              counted(grid.columns, "column", "columns");
    if (plan.maps.size() == 1)
        return "assembly map: " + whole;
    return "assembly map " + std::to_string(page) + '/' + std::to_string(plan.maps.size()) +
           ": rows " + std::to_string(part.firstRow) + '-' + std::to_string(part.lastRow) +
           ", columns " + std::to_string(part.firstColumn) + '-' + std::to_string(part.lastColumn) +
           " of " + whole;
}

std::string tileLabel(const TilePlan &plan, const Tile &tile, long number) {
    return std::to_string(number) + '/' + std::to_string(plan.tiles.size()) + ", row " +
           std::to_string(tile.row) + ", column " + std::to_string(tile.column);
}

} // namespace orvessa::sheets
