// The existing dish for the page's script: --measured's, --offset's and --fit's
// lines, from the boxes' texts read as the console reads its arguments.
#include "builder/feed_report.h"
#include "builder/feed_summary_text.h"
#include "calc/number_reader.h"
#include "measure/fit_loss.h"
#include "measure/measure_text.h"
#include "measure/measured_points.h"
#include "measure/wavelength.h"
#include "web/feed_measures.h"
#include "web/last_call.h"

#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <span>
#include <sstream>

namespace orvessa {

namespace {

double valueOf(std::string_view text) {
    return toDouble(StrToFloat(text));
}

template <typename Write> void keepText(Write write) {
    std::ostringstream out;
    write(out);
    lastCall().text = out.str();
}

// An empty fGHz box asks for no Ruze loss, as a missing --ghz does.
std::optional<double> wavelengthMmOf(std::string_view gigahertz) {
    if (gigahertz.empty())
        return std::nullopt;
    return wavelengthMmAt(StrToFloat(gigahertz));
}

using FitWriter = void (*)(std::ostream &, std::span<const MeasuredPoint>, const ProfileFit &,
                           std::optional<double>);

// The fit of the pasted points, as --fit reads them: the frequency first.
int fitPoints(const char *points, int tilt, const char *gigahertz, const char *separator,
              FitWriter write) {
    const std::array<std::string_view, 1> texts{gigahertz};
    return runCall(texts, separator, [&] {
        const std::optional<double> wavelengthMm = wavelengthMmOf(gigahertz);
        const std::vector<MeasuredPoint> measured = readMeasuredPoints(points);
        const ProfileFit fit = fitProfile(measured, tilt != 0);
        keepText([&](std::ostream &out) { write(out, measured, fit, wavelengthMm); });
    });
}

} // namespace

} // namespace orvessa

extern "C" {

EMSCRIPTEN_KEEPALIVE int orvessa_measured(const char *diameter, const char *depth,
                                          const char *separator) {
    using namespace orvessa;
    const std::array<std::string_view, 2> texts{diameter, depth};
    return runCall(texts, separator, [&] {
        const std::array values{valueOf(diameter), valueOf(depth)};
        keepText([&](std::ostream &out) {
            writePrimeFocusDish(out, measurePrimeFocusDish(values[0], values[1]));
        });
    });
}

// measure: -1 for no feed, else the feed's measure (see feedMeasures) with its text:
// the feed's lines follow, as with --offset --feed, which reads the feed first.
EMSCRIPTEN_KEEPALIVE int orvessa_offset(const char *width, const char *height, const char *depth,
                                        int measure, const char *feed, const char *separator) {
    using namespace orvessa;
    const std::array<std::string_view, 4> texts{feed, width, height, depth};
    return runCall(texts, separator, [&] {
        std::optional<double> q;
        if (measure >= 0)
            q = feedQOfBox(measure, feed, separator);
        const std::array values{valueOf(width), valueOf(height), valueOf(depth)};
        const OffsetDish dish = measureOffsetDish(values[0], values[1], values[2]);
        keepText([&](std::ostream &out) {
            writeOffsetDish(out, dish);
            if (q)
                writeFeedSummary(out, reportFeed(dish.feedHalfAngleRad, *q));
        });
    });
}

// points: a points file's whole text; tilt: nonzero to fit the axis tilt too.
EMSCRIPTEN_KEEPALIVE int orvessa_fit(const char *points, int tilt, const char *gigahertz,
                                     const char *separator) {
    using namespace orvessa;
    return fitPoints(points, tilt, gigahertz, separator,
                     [](std::ostream &out, std::span<const MeasuredPoint>, const ProfileFit &fit,
                        std::optional<double> wavelengthMm) {
                         writeProfileFit(out, fit, fitLossDb(fit, wavelengthMm));
                     });
}

// The points' table of --fit --csv: each point with its normal and effective error.
EMSCRIPTEN_KEEPALIVE int orvessa_fit_csv(const char *points, int tilt, const char *gigahertz,
                                         const char *separator) {
    using namespace orvessa;
    return fitPoints(points, tilt, gigahertz, separator,
                     [](std::ostream &out, std::span<const MeasuredPoint> measured,
                        const ProfileFit &fit,
                        std::optional<double>) { writeProfileFitCsv(out, measured, fit); });
}

} // extern "C"
