#include "builder/dish_design.h"
#include "calc/decimal_separator.h"
#include "sheets/sheet_error.h"
#include "sheets/sheet_plan.h"
#include "tiling/tile_plan.h"
#include "tiling/tiling.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvessa;
using namespace orvessa::sheets;

namespace {

struct Across {
    double length;
    int tiles;
};

// A4's drawing window is 176 mm wide; with 10 mm shared, each tile more adds 166.
class TilesAcross : public testing::TestWithParam<Across> {};

TEST_P(TilesAcross, AreTheFewestThatCoverTheLength) {
    EXPECT_EQ(tilesAcross(GetParam().length, 176, 10), GetParam().tiles);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TilesAcross,
                         testing::Values(Across{1, 1}, Across{176, 1}, Across{176.01, 2},
                                         Across{342, 2}, Across{342.01, 3}, Across{1006, 6},
                                         Across{1006.5, 7}));

TEST(PlanGrid, CentresOverlappingWindowsOnTheDrawing) {
    const PlaneRect drawing{-200, -30, 200, 300};
    const TileGrid grid = planGrid(drawing, 176, 255, 10);
    ASSERT_EQ(grid.columns, 3);
    ASSERT_EQ(grid.rows, 2);
    EXPECT_DOUBLE_EQ(grid.covered.width(), 3 * 166 + 10);
    EXPECT_DOUBLE_EQ(grid.covered.height(), 2 * 245 + 10);
    EXPECT_DOUBLE_EQ(grid.covered.left + grid.covered.right, 0);
    EXPECT_DOUBLE_EQ(grid.covered.bottom + grid.covered.top, drawing.bottom + drawing.top);

    EXPECT_DOUBLE_EQ(grid.window(1, 1).left, grid.covered.left);
    EXPECT_DOUBLE_EQ(grid.window(1, 1).top, grid.covered.top);
    EXPECT_DOUBLE_EQ(grid.window(2, 3).right, grid.covered.right);
    EXPECT_DOUBLE_EQ(grid.window(2, 3).bottom, grid.covered.bottom);
    EXPECT_DOUBLE_EQ(grid.window(1, 1).right - grid.window(1, 2).left, 10);
    EXPECT_DOUBLE_EQ(grid.window(1, 2).bottom - grid.window(2, 2).top, -10);
    EXPECT_DOUBLE_EQ(grid.window(2, 2).width(), 176);
    EXPECT_DOUBLE_EQ(grid.window(2, 2).height(), 255);
}

// Drawings made of small squares on a 3 x 3 grid: its columns' windows run
// -4..172, 162..338, 328..504, and so do its rows', from the top down.
struct Dots {
    const char *name;
    std::vector<PlaneRect> dots;
    std::vector<std::pair<long, long>> printed; // row, column
};

PlaneRect dotAt(double r, double z) {
    return {r, z, r + 1, z + 1};
}

const Dots dotted[] = {
    {"apart", {dotAt(480, 480), dotAt(20, 20)}, {{1, 3}, {3, 1}}},
    // In the band of columns 1 and 2 only: printed once, on the later page.
    {"in_a_band", {dotAt(166, 250)}, {{2, 2}}},
    // Where four windows meet.
    {"in_a_corner", {dotAt(166, 166)}, {{3, 2}}},
    // Along the band from top to bottom, as the axis of a grid of even columns.
    {"along_a_band", {{166, -4, 167, 504}}, {{1, 2}, {2, 2}, {3, 2}}},
    // A band's dot beside one the page holds alone: the page is kept, its neighbour not.
    {"band_and_own", {dotAt(166, 250), dotAt(100, 250)}, {{2, 1}}},
    // Across a band into both windows: each keeps its own.
    {"across_a_band", {{150, 250, 180, 251}}, {{2, 1}, {2, 2}}},
};

class TilesToPrint : public testing::TestWithParam<Dots> {};

TEST_P(TilesToPrint, LeaveOutThePagesThatOnlyRepeatANeighbour) {
    const TileGrid grid = planGrid({0, 0, 500, 500}, 176, 176, 10);
    ASSERT_EQ(grid.columns, 3);
    ASSERT_EQ(grid.rows, 3);
    const auto tiles = tilesToPrint(grid, [](const Tile &, const PlaneRect &area) {
        const auto &dots = GetParam().dots;
        return std::any_of(dots.begin(), dots.end(),
                           [&area](const PlaneRect &dot) { return dot.intersects(area); });
    });
    std::vector<std::pair<long, long>> printed;
    for (const Tile &tile : tiles) {
        printed.emplace_back(tile.row, tile.column);
        const PlaneRect window = grid.window(tile.row, tile.column);
        EXPECT_EQ(tile.window.left, window.left);
        EXPECT_EQ(tile.window.top, window.top);
    }
    EXPECT_EQ(printed, GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Drawings, TilesToPrint, testing::ValuesIn(dotted),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(JoinAcross, CutsEachBandInTheMiddleWithMarksAcrossTheCut) {
    const TileGrid grid = planGrid({0, 0, 300, 400}, 176, 255, 10);
    ASSERT_EQ(grid.columns, 2);
    ASSERT_EQ(grid.rows, 2);
    const PlaneRect upright = sharedBand(grid.window(1, 1), grid.window(1, 2));
    EXPECT_DOUBLE_EQ(upright.left, grid.window(1, 2).left);
    EXPECT_DOUBLE_EQ(upright.right, grid.window(1, 1).right);
    const Join down = joinAcross(upright);
    EXPECT_DOUBLE_EQ(down.from.r, upright.left + 5);
    EXPECT_DOUBLE_EQ(down.to.r, upright.left + 5);
    EXPECT_DOUBLE_EQ(down.to.z - down.from.z, 255);
    for (const PlanePoint &mark : down.marks)
        EXPECT_DOUBLE_EQ(mark.r, upright.left + 5);
    EXPECT_DOUBLE_EQ(down.marks[0].z, upright.bottom + 255 / 4.0);
    EXPECT_DOUBLE_EQ(down.marks[1].z, upright.bottom + 255 * 3 / 4.0);

    const PlaneRect lying = sharedBand(grid.window(1, 2), grid.window(2, 2));
    EXPECT_DOUBLE_EQ(lying.height(), 10);
    const Join across = joinAcross(lying);
    EXPECT_DOUBLE_EQ(across.from.z, lying.bottom + 5);
    EXPECT_DOUBLE_EQ(across.to.r - across.from.r, 176);
    EXPECT_DOUBLE_EQ(across.marks[1].r, lying.left + 176 * 3 / 4.0);
}

// A dish a kilometre across: refused before any page is planned.
TEST(PlanSheets, RefusesAGridNoOneWouldPrint) {
    const orvessa::TemplateGeometry huge{
        500000, 400000, 156250, {{-500000, 156250}, {0, 0}, {500000, 156250}}, {}, {},
        "",     -5,     400005};
    const QPageLayout a4 = sheetLayout(QPageSize(QPageSize::A4));
    EXPECT_THROW(planSheets(huge, a4), ETooManySheets);
    // The message counts the grid's windows, printed or not, beside the limit.
    // A4 less its margins and strips: 210 - 20 - 16 across, 297 - 20 - 24 down.
    const TileGrid grid = planGrid(layOutTemplate(huge).bounds, 174, 253, tileOverlap);
    try {
        planSheets(huge, a4);
    } catch (const ETooManySheets &error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(std::to_string(grid.rows * grid.columns) + " 枚"), std::string::npos)
            << message;
        EXPECT_NE(message.find(std::to_string(maxSheetWindows) + " 枚"), std::string::npos)
            << message;
        EXPECT_NE(message.find("印刷しない枠も含む"), std::string::npos) << message;
    }
}

// The 30 m dish of the benchmark is still tiled.
TEST(PlanSheets, AdmitsADishThirtyMetresAcross) {
    orvessa::setDecimalSeparator(".");
    const auto geometry = makeTemplate(designDish("3000", "0.5", "0.2", "50", "10"));
    const SheetPlan plan = planSheets(geometry, sheetLayout(QPageSize(QPageSize::A4)));
    EXPECT_GT(plan.grid.rows * plan.grid.columns, 10000);
    EXPECT_LE(plan.grid.rows * plan.grid.columns, maxSheetWindows);
}

struct PaperPair {
    PrintPaper plain;
    QPageSize::PageSizeId qt;
};

class PlainPaper : public testing::TestWithParam<PaperPair> {};

// The page tiles on the paper's size without Qt: the same frame, and so the same
// tiles and map, as the console's pages.
TEST_P(PlainPaper, PlansAsQtsPaperDoes) {
    orvessa::setDecimalSeparator(".");
    const AreaSize paper = paperSize(GetParam().plain);
    const AreaSize printable{paper.width - 2 * sheetMargin, paper.height - 2 * sheetMargin};
    for (const char *diameter : {"10", "100", "300", "1000"}) {
        SCOPED_TRACE(diameter);
        const auto geometry = makeTemplate(designDish(diameter, "0.4", "1", "50", "10"));
        const SheetPlan qt = planSheets(geometry, sheetLayout(QPageSize(GetParam().qt)));
        const TilePlan plain = planTiles(layOutTemplate(geometry), printable);
        const QSizeF qtPaper = qt.layout.fullRect(QPageLayout::Millimeter)
                                   .marginsRemoved(qt.layout.margins(QPageLayout::Millimeter))
                                   .size();
        EXPECT_NEAR(plain.frame.printable.width, qtPaper.width(), 1e-9);
        EXPECT_NEAR(plain.frame.printable.height, qtPaper.height(), 1e-9);
        ASSERT_EQ(plain.tiles.size(), qt.tiles.size());
        for (std::size_t i = 0; i < plain.tiles.size(); ++i) {
            EXPECT_EQ(plain.tiles[i].row, qt.tiles[i].row);
            EXPECT_EQ(plain.tiles[i].column, qt.tiles[i].column);
        }
        ASSERT_EQ(plain.maps.size(), qt.maps.size());
        EXPECT_EQ(plain.grid.rows, qt.grid.rows);
        EXPECT_EQ(plain.grid.columns, qt.grid.columns);
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, PlainPaper,
                         testing::Values(PaperPair{PrintPaper::a4, QPageSize::A4},
                                         PaperPair{PrintPaper::letter, QPageSize::Letter}));

} // namespace
