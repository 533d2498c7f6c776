// The feed's texts for the page's script: the lines --summary --feed adds to the
// summary, and --feed-curve's CSV, of a prime-focus dish of the five boxes.
#include "builder/dish_design.h"
#include "builder/feed_curve_csv.h"
#include "builder/feed_report.h"
#include "builder/feed_summary_text.h"
#include "web/feed_measures.h"
#include "web/last_call.h"

#include <emscripten/emscripten.h>

#include <array>
#include <sstream>

namespace orvessa {

namespace {

DishDesign designOf(const BoxTexts &dish) {
    return designDish(dish[0], dish[1], dish[2], dish[3], dish[4]);
}

} // namespace

} // namespace orvessa

extern "C" {

// measure: 0 for q, 1 for the -10 dB width in degrees, 2 for the -3 dB width; feed
// is its box's text.
EMSCRIPTEN_KEEPALIVE int orvessa_feed(const char *diameter, const char *focalRatio,
                                      const char *step, const char *efficiency,
                                      const char *gigahertz, int measure, const char *feed,
                                      const char *separator) {
    using namespace orvessa;
    const std::array<std::string_view, 6> texts{diameter,   focalRatio, step,
                                                efficiency, gigahertz,  feed};
    return runCall(texts, separator, [&] {
        // The feed first, as the console reads --feed before it designs the dish.
        const double q = feedQOfBox(measure, feed, separator);
        const DishDesign dish = designOf({diameter, focalRatio, step, efficiency, gigahertz});
        std::ostringstream out;
        writeFeedSummary(out, reportFeed(primeFocusRimHalfAngle(dish.focalRatio), q));
        lastCall().text = out.str();
    });
}

EMSCRIPTEN_KEEPALIVE int orvessa_feed_curve(const char *diameter, const char *focalRatio,
                                            const char *step, const char *efficiency,
                                            const char *gigahertz, const char *separator) {
    using namespace orvessa;
    const BoxTexts texts{diameter, focalRatio, step, efficiency, gigahertz};
    return runCall(texts, separator, [&] {
        std::ostringstream out;
        writeFeedCurveCsv(out, feedCurve(FeedRim::ofFocalRatio(designOf(texts).focalRatio)));
        lastCall().text = out.str();
    });
}

} // extern "C"
