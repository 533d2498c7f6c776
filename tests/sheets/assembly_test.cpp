// The map's assembly hint followed on two rendered neighbours: cut the upper or left
// page along the dashed line, lay the cut edge on the other's dashed line with the
// half marks meeting; the two must then line up as the drawing's plane has them.
#include "sheets/sheet_plan.h"
#include "tests/sheets/pdf_readers.h"

#include <cmath>
#include <optional>

using namespace orvessa;
using namespace orvessa::sheets;
using namespace orvessa::test;

namespace {

constexpr int pixelsPerMm = 10; // as renderPage renders
constexpr int search = 30;      // pixels each side of where a mark should be

// A rendered page seen across the cut (u, towards the lower or right page) and
// along it (v).
struct AcrossTheCut {
    const GreyPage &page;
    bool upright;

    bool dark(int u, int v) const { return upright ? page.dark(u, v) : page.dark(v, u); }
};

// Where the dashed line runs near (u, v): the most darkened line along the cut.
int dashedLineNear(const AcrossTheCut &page, int u, int v) {
    int best = u;
    int most = -1;
    for (int at = u - search; at <= u + search; ++at) {
        int count = 0;
        for (int along = v - search; along <= v + search; ++along)
            count += page.dark(at, along);
        if (count > most) {
            most = count;
            best = at;
        }
    }
    return best;
}

// The bar of a half mark on the side `towards` (+1 or -1) of the cut at `cut`: the
// middle of the lines along which it is dark from 0.3 to 3.7 mm off the cut.
std::optional<double> halfMarkNear(const AcrossTheCut &page, int cut, int towards, int v) {
    double sum = 0;
    int rows = 0;
    for (int along = v - search; along <= v + search; ++along) {
        int count = 0;
        for (int off = 3; off <= 37; ++off)
            count += page.dark(cut + towards * off, along);
        if (count >= 33) {
            sum += along;
            ++rows;
        }
    }
    if (rows == 0)
        return std::nullopt;
    return sum / rows;
}

// Pixels of the page where a point of the tile's plane falls.
QPointF onPage(const SheetPlan &plan, const Tile &tile, const PlanePoint &point) {
    const QRectF window = toQt(plan.frame.window);
    return QPointF(sheetMargin + window.left() + point.r - tile.window.left,
                   sheetMargin + window.top() + tile.window.top - point.z) *
           pixelsPerMm;
}

struct Neighbours {
    const TestDish *dish;
    bool beside; // the right neighbour, else the one below
};

void PrintTo(const Neighbours &pair, std::ostream *out) {
    *out << pair.dish->name << (pair.beside ? " beside" : " below");
}

class AssemblyHint : public testing::TestWithParam<Neighbours> {};

TEST_P(AssemblyHint, LinesUpNeighboursFollowedAsWritten) {
    const TestDish &dish = *GetParam().dish;
    const SheetPlan plan = planSheets(dish.geometry(), sheetLayout(orvessa::test::paperOf(dish)));
    const long dr = GetParam().beside ? 0 : 1;
    const long dc = GetParam().beside ? 1 : 0;
    const auto first = std::find_if(plan.tiles.begin(), plan.tiles.end(), [&](const Tile &t) {
        return plan.prints(t.row + dr, t.column + dc);
    });
    ASSERT_NE(first, plan.tiles.end());
    const Tile &a = *first;
    const Tile &b = *std::find_if(plan.tiles.begin(), plan.tiles.end(), [&](const Tile &t) {
        return t.row == a.row + dr && t.column == a.column + dc;
    });

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    writeFile(path, sheetsPdf(dish.geometry(), orvessa::test::paperOf(dish)).document);
    const int maps = static_cast<int>(plan.maps.size());
    const auto pageOf = [&](const Tile &tile) {
        return maps + 1 + static_cast<int>(&tile - plan.tiles.data());
    };
    const GreyPage upper = renderPage(path, pageOf(a), folder.filePath(QStringLiteral("a")));
    const GreyPage lower = renderPage(path, pageOf(b), folder.filePath(QStringLiteral("b")));
    const bool upright = GetParam().beside;
    const AcrossTheCut cutPage{upper, upright};
    const AcrossTheCut underPage{lower, upright};

    // Where the plane puts a point of b's page, less where it puts it on a's.
    const QPointF plane = onPage(plan, b, {0, 0}) - onPage(plan, a, {0, 0});
    const double planeAcross = upright ? plane.x() : plane.y();
    const double planeAlong = upright ? plane.y() : plane.x();

    const Join join = joinAcross(sharedBand(a.window, b.window));
    for (const PlanePoint &mark : join.marks) {
        const QPointF onA = onPage(plan, a, mark);
        const QPointF onB = onPage(plan, b, mark);
        const auto across = [&](QPointF p) { return qRound(upright ? p.x() : p.y()); };
        const auto along = [&](QPointF p) { return qRound(upright ? p.y() : p.x()); };

        // Cut: a keeps what lies before its dashed line.
        const int cut = dashedLineNear(cutPage, across(onA), along(onA));
        const std::optional<double> keptHalf = halfMarkNear(cutPage, cut, -1, along(onA));
        const int dashed = dashedLineNear(underPage, across(onB), along(onB));
        const std::optional<double> shownHalf = halfMarkNear(underPage, dashed, 1, along(onB));
        ASSERT_TRUE(keptHalf) << "no half mark left on the cut page";
        ASSERT_TRUE(shownHalf) << "no half mark shown beyond the cut edge";

        // Laid as written, a's pixels move by these onto b's page.
        const double layAcross = dashed - cut;
        const double layAlong = *shownHalf - *keptHalf;
        EXPECT_NEAR(layAcross, planeAcross, 0.5 * pixelsPerMm);
        EXPECT_NEAR(layAlong, planeAlong, 0.5 * pixelsPerMm);
    }
}

const Neighbours neighbours[] = {
    {&dishesOnPaper()[1], true},  {&dishesOnPaper()[1], false}, {&dishesOnPaper()[3], true},
    {&dishesOnPaper()[3], false}, {&dishesOnPaper()[4], true},
};

INSTANTIATE_TEST_SUITE_P(Pairs, AssemblyHint, testing::ValuesIn(neighbours), [](const auto &info) {
    return std::string(info.param.dish->name) + (info.param.beside ? "_beside" : "_below");
});

} // namespace
