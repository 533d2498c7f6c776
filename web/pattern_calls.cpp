// The pattern's texts for the page's script: --pattern's lines and --pattern-curve's
// CSV, for a prime-focus dish of the five boxes and the feed section's boxes.
#include "builder/dish_design.h"
#include "builder/feed_option.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_reader.h"
#include "pattern/pattern_curve_csv.h"
#include "pattern/pattern_summary_text.h"
#include "pattern/strut_count.h"
#include "web/feed_measures.h"
#include "web/last_call.h"

#include <emscripten/emscripten.h>

#include <array>
#include <sstream>

namespace orvessa {

namespace {

// What stands in front of the dish, as the section's boxes give it: an empty box is
// 0, as is a strut count of 0 (no struts).
struct PatternBoxes {
    const char *blockageCm;
    const char *strutCount;
    const char *strutWidthMm;
    const char *defocusMm;
    const char *rmsMm;
};

double numberOf(std::string_view text, std::string_view separator) {
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return 0;
    const ReadResult read = readNumber(text, separator);
    if (!read.valid)
        throw EConvertError(text);
    return toDouble(read.value);
}

// The feed first, as the console reads --feed before it designs the dish.
DishPattern patternOf(const BoxTexts &dish, int measure, const char *feed,
                      const PatternBoxes &boxes, const char *separator) {
    const double q = feedQOfText(feedMeasures.at(measure), feed, separator);
    const PatternRequest request{.feedQ = q,
                                 .blockageCm = numberOf(boxes.blockageCm, separator),
                                 .strutCount = strutCountOf(numberOf(boxes.strutCount, separator)),
                                 .strutWidthMm = numberOf(boxes.strutWidthMm, separator),
                                 .defocusMm = numberOf(boxes.defocusMm, separator),
                                 .rmsMm = numberOf(boxes.rmsMm, separator)};
    return DishPattern(designDish(dish[0], dish[1], dish[2], dish[3], dish[4]), request);
}

} // namespace

} // namespace orvessa

extern "C" {

// measure: 0 for q, 1 for the -10 dB width; the rest are their boxes' texts. curve: 0
// for --pattern's lines, 1 for --pattern-curve's CSV.
EMSCRIPTEN_KEEPALIVE int orvessa_pattern(const char *diameter, const char *focalRatio,
                                         const char *step, const char *efficiency,
                                         const char *gigahertz, int measure, const char *feed,
                                         const char *blockage, const char *strutCount,
                                         const char *strutWidth, const char *defocus,
                                         const char *rms, int curve, const char *separator) {
    using namespace orvessa;
    const BoxTexts dish{diameter, focalRatio, step, efficiency, gigahertz};
    const std::array<std::string_view, 6> texts{diameter,   focalRatio, step,
                                                efficiency, gigahertz,  feed};
    return runCall(texts, separator, [&] {
        const DishPattern pattern = patternOf(
            dish, measure, feed, {blockage, strutCount, strutWidth, defocus, rms}, separator);
        std::ostringstream out;
        if (curve)
            writePatternCurveCsv(out, pattern);
        else
            writePatternSummary(out, pattern.figures());
        lastCall().text = out.str();
    });
}

} // extern "C"
