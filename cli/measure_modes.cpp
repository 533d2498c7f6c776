#include "cli/measure_modes.h"

#include "builder/feed_curve_csv.h"
#include "builder/feed_report.h"
#include "builder/feed_summary_text.h"
#include "calc/number_reader.h"
#include "measure/fit_loss.h"
#include "measure/measure_text.h"
#include "measure/points_file.h"
#include "measure/wavelength.h"

#include <algorithm>
#include <iterator>

namespace orvessa {

namespace {

// The values, read as the window's boxes are, all before any is judged.
std::vector<double> readValues(const std::vector<std::string_view> &texts) {
    std::vector<double> values;
    std::transform(texts.begin(), texts.end(), std::back_inserter(values),
                   [](std::string_view text) { return toDouble(StrToFloat(text)); });
    return values;
}

// The wavelength in mm as the calculation has it, from --ghz read as its box is.
std::optional<double> wavelengthMmOf(const Invocation &invocation) {
    if (!invocation.gigahertz)
        return std::nullopt;
    return wavelengthMmAt(StrToFloat(*invocation.gigahertz));
}

OffsetDish offsetDishOf(const Invocation &invocation) {
    const std::vector<double> v = readValues(invocation.texts);
    return measureOffsetDish(v[0], v[1], v[2]);
}

} // namespace

void runMeasuredMode(const Invocation &invocation, std::ostream &out) {
    const std::vector<double> v = readValues(invocation.texts);
    writePrimeFocusDish(out, measurePrimeFocusDish(v[0], v[1]));
}

// The feed lights the offset dish's rim as a prime-focus feed lights a rim at the
// feed's half-angle.
void runOffsetMode(const Invocation &invocation, std::ostream &out) {
    const OffsetDish dish = offsetDishOf(invocation);
    std::optional<FeedReport> feed;
    if (invocation.feedQ)
        feed = reportFeed(dish.feedHalfAngleRad, *invocation.feedQ);
    writeOffsetDish(out, dish);
    if (feed)
        writeFeedSummary(out, *feed);
}

void runOffsetFeedCurveMode(const Invocation &invocation, std::ostream &out) {
    writeFeedCurveCsv(out, feedCurve(offsetDishOf(invocation).feedHalfAngleRad));
}

void runFitMode(const Invocation &invocation, std::ostream &out) {
    const std::optional<double> wavelengthMm = wavelengthMmOf(invocation);
    std::vector<MeasuredPoint> points = readPointsFile(invocation.pointsFile);
    const ProfileFit fit = fitPoints(points, invocation.depths ? PointsZ::depth : PointsZ::height,
                                     invocation.tilt, "--depths");
    if (invocation.mode == Mode::fitCsv)
        return writeProfileFitCsv(out, points, fit);
    writeProfileFit(out, fit, fitLossDb(fit, wavelengthMm));
}

} // namespace orvessa
