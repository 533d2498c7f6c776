#include "builder/petal_drawing.h"
#include "sheets/sheet_plan.h"
#include "tests/sheets/map_numbers.h"
#include "tests/sheets/pdf_readers.h"

#include <algorithm>
#include <cmath>

using namespace orvessa::sheets;

namespace {

using namespace orvessa::test;

// The longest run of dark pixels that are also dark `reach` pixels to both sides
// across the run: a bar, not a hair line or a glyph's stroke.
int longestThickRun(const GreyPage &page, bool down, int reach = 6) {
    const int lines = down ? page.width : page.height;
    const int length = down ? page.height : page.width;
    int longest = 0;
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        for (int along = 0; along < length; ++along) {
            const int x = down ? line : along;
            const int y = down ? along : line;
            const bool thick = down ? page.dark(x - reach, y) && page.dark(x + reach, y)
                                    : page.dark(x, y - reach) && page.dark(x, y + reach);
            run = page.dark(x, y) && thick ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

using PdfPages = WrittenPdf;

TEST_P(PdfPages, HaveThePaperAndThePagesThePlanCounts) {
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_EQ(pages.captured(1).toInt(), plan().pageCount());

    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\((\\w+)\\)"))
            .match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // Qt's whole points, as PostScript has A4: 595 x 842, within half a point of the
    // paper's own 595.276 x 841.89; Letter's are whole anyway.
    const QSize points = orvessa::test::paperOf(GetParam()).sizePoints();
    EXPECT_EQ(size.captured(1).toDouble(), points.width());
    EXPECT_EQ(size.captured(2).toDouble(), points.height());
    const QSizeF exact =
        orvessa::test::paperOf(GetParam()).size(QPageSize::Millimeter) * pointsPerMm;
    EXPECT_NEAR(size.captured(1).toDouble(), exact.width(), 0.5);
    EXPECT_NEAR(size.captured(2).toDouble(), exact.height(), 0.5);
    EXPECT_EQ(size.captured(3).toLower(), QString::fromLatin1(GetParam().paper));
}

TEST_P(PdfPages, LabelEveryPageWithItsPlace) {
    const QStringList pages =
        run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QChar('\f'));
    const SheetPlan sheets = plan();
    ASSERT_GE(pages.size(), sheets.pageCount());
    const int maps = static_cast<int>(sheets.maps.size());
    for (int page = 0; page < maps; ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("assembly map"))) << page;
        for (const std::string &line : GetParam().geometry().titleLines)
            EXPECT_TRUE(pages[page].contains(QString::fromStdString(line))) << line;
    }
    for (int page = 0; page < sheets.pageCount(); ++page)
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Print at 100 % / actual size")));
    const int tiles = static_cast<int>(sheets.tiles.size());
    for (int i = 0; i < tiles; ++i) {
        const Tile &tile = sheets.tiles[i];
        const QString label = QStringLiteral("%1/%2, row %3, column %4")
                                  .arg(i + 1)
                                  .arg(tiles)
                                  .arg(tile.row)
                                  .arg(tile.column);
        EXPECT_TRUE(pages[maps + i].contains(label)) << label.toStdString();
    }
}

TEST_P(PdfPages, ShowBothBarsAtOneHundredMillimetres) {
    // 254 pixels to the inch: ten to the millimetre.
    const int pages = plan().pageCount();
    for (const int page : {1, pages}) {
        const GreyPage grey =
            renderPage(path, page, folder.filePath(QStringLiteral("page%1").arg(page)));
        EXPECT_NEAR(longestThickRun(grey, false), 1000, 2) << "across, page " << page;
        EXPECT_NEAR(longestThickRun(grey, true), 1000, 2) << "down, page " << page;
    }
}

// A page's part, `area` mm from the page's top left, at 50 pixels to the millimetre.
GreyPage renderArea(const QString &path, int page, const QRectF &area, const QString &prefix) {
    constexpr double pixelsPerMillimetre = 50;
    const auto pixels = [](double millimetres) {
        return QString::number(qRound(millimetres * pixelsPerMillimetre));
    };
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("1270"), QStringLiteral("-gray"),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-x"), pixels(area.left()), QStringLiteral("-y"), pixels(area.top()),
         QStringLiteral("-W"), pixels(area.width()), QStringLiteral("-H"), pixels(area.height()),
         QStringLiteral("-singlefile"), path, prefix});
    return readPgm(prefix + QStringLiteral(".pgm"));
}

// Millimetres from the area's start to the first dark pixel along the middle row
// (`down` false) or column.
double firstDark(const GreyPage &page, bool down) {
    const int length = down ? page.height : page.width;
    for (int along = 0; along < length; ++along)
        if (down ? page.dark(page.width / 2, along) : page.dark(along, page.height / 2))
            return along / 50.0;
    return -1;
}

// Both bars begin where the layout puts them, measured from the paper's edges: the
// painting sits on the exact margins of the exact page, not on whole points.
TEST_P(PdfPages, StartTheBarsOnTheExactMargins) {
    const PageFrame frame = plan().frame;
    const double acrossStart = sheetMargin + frame.window.left;
    const double acrossMiddle = sheetMargin + frame.bottomStrip.top + 5; // 4 down, 2 thick
    const double downStart = sheetMargin + frame.leftStrip.top;
    const double downMiddle = sheetMargin + frame.leftStrip.right() - 6; // 7 in, 2 thick
    constexpr double search = 3;
    for (const int page : {1, plan().pageCount()}) {
        const QString prefix = folder.filePath(QStringLiteral("edge%1").arg(page));
        const GreyPage across = renderArea(
            path, page, {acrossStart - search, acrossMiddle - 0.5, 2 * search, 1}, prefix);
        EXPECT_NEAR(firstDark(across, false), search, 0.03) << "across, page " << page;
        const GreyPage down =
            renderArea(path, page, {downMiddle - 0.5, downStart - search, 1, 2 * search}, prefix);
        EXPECT_NEAR(firstDark(down, true), search, 0.03) << "down, page " << page;
    }
}

// Whether any pixel is not white: the faintest edge of a glyph counts.
bool inked(const GreyPage &page) {
    return std::any_of(page.pixels.begin(), page.pixels.end(),
                       [](char pixel) { return static_cast<unsigned char>(pixel) < 255; });
}

// Nothing in the band at the paper's bottom edge that many printers cannot print, and
// the page's label just above it.
TEST_P(PdfPages, KeepEveryMarkOutOfTheBottomBandPrintersLeaveBlank) {
    constexpr double band = 12.7;
    const QRectF paper = plan().layout.fullRect(QPageLayout::Millimeter);
    for (const int page : {1, plan().pageCount()}) {
        const QString prefix = folder.filePath(QStringLiteral("band%1").arg(page));
        EXPECT_FALSE(
            inked(renderArea(path, page, {0, paper.height() - band, paper.width(), band}, prefix)))
            << "page " << page;
        EXPECT_TRUE(
            inked(renderArea(path, page, {0, paper.height() - band - 3, paper.width(), 3}, prefix)))
            << "page " << page;
    }
}

// The map's own title block is printed to be read, not only the reduced drawing's.
TEST_P(PdfPages, PrintTheTitleBlockReadablyOnTheMap) {
    double tallest = 0;
    for (const BoxedWord &word : wordsOf(path, 1))
        if (word.text == QLatin1String("F/D"))
            tallest = std::max(tallest, word.yMax - word.yMin);
    EXPECT_GT(tallest, 8) << "points high";
}

TEST_P(PdfPages, NumberEveryTileLegiblyOnTheMap) {
    expectEveryTileOnTheMap(path, plan());
}

// On a map of one page the windows are large enough for every number to find room
// beside the drawing; a map of several shows its windows at the smallest legible size,
// where a number with no room left stands on a white ground over the drawing.
TEST(MapNumbers, KeepOffTheDrawingAndItsTitleBlockOnAMapOfOnePage) {
    int maps = 0;
    for (const TestDish &dish : dishesOnPaper()) {
        const SheetPlan plan = planSheets(dish.geometry(), sheetLayout(paperOf(dish)));
        if (plan.maps.size() != 1)
            continue;
        ++maps;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("map.pdf"));
        writeFile(path, sheetsPdf(dish.geometry(), paperOf(dish)).document);
        EXPECT_EQ(numbersOnTheDrawing(path, plan), std::vector<int>{}) << dish.name;
    }
    EXPECT_GE(maps, 3);
}

// A petal fills much of its windows: its numbers find the room beside it.
TEST(PetalMap, KeepsItsNumbersOffThePetal) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("petal.pdf"));
    orvessa::setDecimalSeparator(".");
    const orvessa::DishDesign dish = orvessa::designDish("300", "0.35", "75", "50", "10");
    const orvessa::TemplateDrawing petal =
        orvessa::layOutPetal(dish, {16, 15, 15, orvessa::PetalShape::flat});
    const QPageSize a4(QPageSize::A4);
    writeFile(path, sheetsPdf(petal, a4).document);
    const SheetPlan plan = planSheets(petal, sheetLayout(a4));
    expectEveryTileOnTheMap(path, plan);
    EXPECT_EQ(numbersOnTheDrawing(path, plan), std::vector<int>{});
}

// "1 row", never "1 rows"; the counts as the plan has them.
TEST_P(PdfPages, CountTheGridInWordsOnTheMap) {
    const SheetPlan sheets = plan();
    const QString map = run(QStringLiteral("pdftotext"),
                            {QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    EXPECT_FALSE(map.contains(QRegularExpression(QStringLiteral("\\b1 (pages|rows|columns)\\b"))))
        << map.toStdString();
    for (const auto &[count, unit] :
         {std::pair(static_cast<long>(sheets.tiles.size()), "page"),
          std::pair(sheets.grid.rows, "row"), std::pair(sheets.grid.columns, "column")})
        EXPECT_TRUE(map.contains(QRegularExpression(
            QStringLiteral("\\b%1 %2s?\\b").arg(count).arg(QLatin1String(unit)))))
            << count << " " << unit;
}

// Told once after each page, in order, with the number there are.
TEST_P(PdfPages, ReportEachPageAsItIsPainted) {
    std::vector<std::pair<int, int>> told;
    sheetsPdf(GetParam().geometry(), orvessa::test::paperOf(GetParam()),
              [&told](int page, int pages) { told.emplace_back(page, pages); });
    const int pages = plan().pageCount();
    ASSERT_EQ(told.size(), static_cast<std::size_t>(pages));
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(told[page - 1], std::pair(page, pages));
}

INSTANTIATE_TEST_SUITE_P(Dishes, PdfPages, testing::ValuesIn(orvessa::test::dishesOnPaper()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
