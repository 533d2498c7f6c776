#include "cli/modes.h"

#include "builder/dish_design.h"
#include "builder/feed_curve_csv.h"
#include "builder/feed_summary_text.h"
#include "builder/petal_csv.h"
#include "builder/petal_summary_text.h"
#include "builder/profile_csv.h"
#include "builder/summary_text.h"
#include "calc/dish.h"
#include "calc/errors.h"
#include "cli/escape.h"
#include "cli/field_options.h"
#include "cli/help_text.h"
#include "cli/measure_modes.h"
#include "cli/offscreen_gui.h"
#include "cli/pattern_modes.h"
#include "cli/stream_output.h"
#include "export/export_design.h"
#include "export/output_types.h"
#include "sheets/local_paper.h"

#include <filesystem>
#include <optional>

namespace orvessa {

namespace {

void listProfile(const std::vector<std::string_view> &t, std::ostream &out) {
    StreamOutput output(out);
    calcDish(t[0], t[1], t[2], t[3], t[4], output);
}

// The whole design is made before its first byte is written: on an error there is
// nothing on standard output.
void writeSummaryOf(const Invocation &invocation, std::ostream &out) {
    const std::vector<std::string_view> &t = invocation.texts;
    const DishDesign dish = designDish(t[0], t[1], t[2], t[3], t[4]);
    std::optional<FeedReport> feed;
    if (invocation.feedQ)
        feed = reportFeed(primeFocusRimHalfAngle(dish.focalRatio), *invocation.feedQ);
    std::optional<PetalPattern> petals;
    if (const std::optional<PetalRequest> request = petalRequestOf(invocation))
        petals.emplace(dish, *request);
    writeSummary(out, dish);
    if (feed)
        writeFeedSummary(out, *feed);
    if (petals)
        writePetalSummary(out, dish, *petals);
}

void writeCsvOf(const Invocation &invocation, std::ostream &out) {
    const std::vector<std::string_view> &t = invocation.texts;
    const DishDesign dish = designDish(t[0], t[1], t[2], t[3], t[4]);
    if (const std::optional<PetalRequest> request = petalRequestOf(invocation))
        writePetalCsv(out, dish, *request);
    else
        writeProfileCsv(out, dish);
}

void writeFeedCurveOf(const std::vector<std::string_view> &t, std::ostream &out) {
    const DishDesign dish = designDish(t[0], t[1], t[2], t[3], t[4]);
    writeFeedCurveCsv(out, feedCurve(FeedRim::ofFocalRatio(dish.focalRatio)));
}

// --paper, or the locale's.
QPageSize paperOf(const Invocation &invocation) {
    if (!invocation.paper)
        return sheets::localPaper();
    return QPageSize(*invocation.paper == Paper::letter ? QPageSize::Letter : QPageSize::A4);
}

// Nothing reaches the file's name unless all of it was made; what the saved file
// lacks though it serves is noted on standard error.
void writeTemplateOf(const Invocation &invocation, std::ostream &err) {
    const std::filesystem::path file(std::string(invocation.templateFile));
    const OutputType &type = outputTypeOf(file);
    const std::vector<std::string_view> &t = invocation.texts;
    const DishDesign design = designDish(t[0], t[1], t[2], t[3], t[4]);
    std::optional<OffscreenGui> gui;
    if (type.needsGuiApplication)
        gui.emplace();
    const std::string note =
        exportDesign(file, design, {paperOf(invocation), {}, petalRequestOf(invocation)});
    if (!note.empty())
        err << "orvessa-calc: " << note << '\n';
}

void calculate(const Invocation &invocation, std::ostream &out, std::ostream &err) {
    switch (invocation.mode) {
    case Mode::profile:
        return listProfile(invocation.texts, out);
    case Mode::summary:
        return writeSummaryOf(invocation, out);
    case Mode::csv:
        return writeCsvOf(invocation, out);
    case Mode::templateFile:
        return writeTemplateOf(invocation, err);
    case Mode::feedCurve:
        return writeFeedCurveOf(invocation.texts, out);
    case Mode::measured:
        return runMeasuredMode(invocation, out);
    case Mode::offset:
        return runOffsetMode(invocation, out);
    case Mode::offsetFeedCurve:
        return runOffsetFeedCurveMode(invocation, out);
    case Mode::fit:
    case Mode::fitCsv:
        return runFitMode(invocation, out);
    case Mode::pattern:
        return runPatternMode(invocation, out);
    case Mode::patternCurve:
        return runPatternCurveMode(invocation, out);
    }
}

} // namespace

int runInvocation(const Invocation &invocation, std::ostream &out, std::ostream &err) {
    if (invocation.help) {
        out << helpText(calcOptions());
        return 0;
    }
    if (invocation.version) {
        out << versionText();
        return 0;
    }
    try {
        calculate(invocation, out, err);
    } catch (const CalcError &error) {
        out.flush(); // what was listed comes before the error where both share a terminal
        err << escapeForTerminal(std::string(error.kind()) + ": " + consoleMessage(error)) << '\n';
        return 1;
    }
    return 0;
}

} // namespace orvessa
