// The drawing's texts where its plane puts them: each line's first word, read back
// from the tile pages with pdftotext, mapped back through the tile's window.
#include "sheets/sheet_plan.h"
#include "tests/sheets/pdf_readers.h"

#include <QFont>
#include <QFontMetricsF>

#include <limits>
#include <map>

using namespace orvessa;
using namespace orvessa::sheets;
using namespace orvessa::test;

namespace {

constexpr double tolerance = 0.5; // mm

// How far down pdftotext's box of a word its baseline lies: the font's ascent in its
// line height, as the font the pages use has them.
double baselineShare() {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    return metrics.ascent() / (metrics.ascent() + metrics.descent());
}

// Whether the tile shows the start of the text with room for its first word.
bool showsTheStart(const Tile &tile, const DrawnText &text, double firstWordWidth) {
    const PlaneRect &w = tile.window;
    return w.left < text.start.r && text.start.r + firstWordWidth < w.right &&
           w.bottom + text.height < text.start.z && text.start.z + 2 * text.height < w.top;
}

using TextPlaces = WrittenPdf;

TEST_P(TextPlaces, AreThoseTheDrawingGivesThem) {
    const SheetPlan sheets = plan();
    const double share = baselineShare();
    std::map<int, std::vector<BoxedWord>> pages;
    int found = 0;
    for (const DrawnText &text : sheets.drawing.texts) {
        const QString first = QString::fromStdString(text.text).section(QLatin1Char(' '), 0, 0);
        const double width = estimatedTextWidth(first.toStdString(), text.height);
        for (std::size_t i = 0; i < sheets.tiles.size(); ++i) {
            const Tile &tile = sheets.tiles[i];
            if (!showsTheStart(tile, text, width))
                continue;
            const int page = static_cast<int>(sheets.maps.size() + i) + 1;
            if (!pages.contains(page))
                pages[page] = wordsOf(path, page);
            double nearest = std::numeric_limits<double>::infinity();
            PlanePoint at{};
            for (const BoxedWord &word : pages[page]) {
                if (word.text != first)
                    continue;
                const double x = word.xMin / pointsPerMm - sheetMargin - sheets.frame.window.left;
                const double y = (word.yMin + share * (word.yMax - word.yMin)) / pointsPerMm -
                                 sheetMargin - sheets.frame.window.top;
                const PlanePoint start{tile.window.left + x, tile.window.top - y};
                const double off = std::hypot(start.r - text.start.r, start.z - text.start.z);
                if (off < nearest) {
                    nearest = off;
                    at = start;
                }
            }
            ++found;
            EXPECT_NEAR(at.r, text.start.r, tolerance) << text.text << ", page " << page;
            EXPECT_NEAR(at.z, text.start.z, tolerance) << text.text << ", page " << page;
        }
    }
    EXPECT_GE(found, 2) << "the title block and the focus label";
}

INSTANTIATE_TEST_SUITE_P(Dishes, TextPlaces, testing::ValuesIn(dishesOnPaper()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
