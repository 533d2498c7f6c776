#include "cli/pattern_modes.h"

#include "builder/dish_design.h"
#include "pattern/pattern_curve_csv.h"
#include "pattern/pattern_summary_text.h"

namespace orvessa {

namespace {

DishPattern patternOf(const Invocation &invocation) {
    const std::vector<std::string_view> &t = invocation.texts;
    const DishDesign dish = designDish(t[0], t[1], t[2], t[3], t[4]);
    const PatternOptions &given = invocation.pattern;
    const PatternRequest request{.feedQ = *invocation.feedQ,
                                 .blockageCm = given.blockageCm.value_or(0),
                                 .strutCount = given.strutCount,
                                 .strutWidthMm = given.strutWidthMm,
                                 .defocusMm = given.defocusMm.value_or(0),
                                 .rmsMm = given.rmsMm.value_or(0)};
    return DishPattern(dish, request);
}

} // namespace

void runPatternMode(const Invocation &invocation, std::ostream &out) {
    writePatternSummary(out, patternOf(invocation).figures());
}

void runPatternCurveMode(const Invocation &invocation, std::ostream &out) {
    writePatternCurveCsv(out, patternOf(invocation));
}

} // namespace orvessa
