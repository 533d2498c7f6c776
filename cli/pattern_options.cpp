#include "cli/pattern_options.h"

#include "calc/decimal_separator.h"
#include "calc/extended.h"
#include "calc/number_reader.h"
#include "cli/options.h"

#include <charconv>

namespace orvessa {

namespace {

bool drawsPattern(Mode mode) {
    return mode == Mode::pattern || mode == Mode::patternCurve;
}

// The first of the pattern's options that is given, or "".
std::string_view givenPatternOption(const PatternOptions &options) {
    if (options.blockageCm)
        return "--blockage";
    if (options.strutCount)
        return "--struts";
    if (options.defocusMm)
        return "--defocus";
    if (options.rmsMm)
        return "--rms";
    return "";
}

} // namespace

std::string readStruts(Invocation &invocation, std::string_view given) {
    const std::string refusal = "--struts takes N,WIDTH_MM, not " + std::string(given);
    const std::size_t comma = given.find(',');
    if (comma == std::string_view::npos)
        return refusal;
    int count = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + comma, count);
    const ReadResult width = readNumber(given.substr(comma + 1), localeDecimalSeparator());
    if (comma == 0 || error != std::errc() || end != given.data() + comma || !width.valid)
        return refusal;
    invocation.pattern.strutCount = count;
    invocation.pattern.strutWidthMm = toDouble(width.value);
    return "";
}

std::string patternRefusal(const Invocation &invocation) {
    const std::string_view option = givenPatternOption(invocation.pattern);
    if (drawsPattern(invocation.mode)) {
        if (!invocation.feedQ)
            return std::string(invocation.mode == Mode::pattern ? "--pattern" : "--pattern-curve") +
                   " needs --feed";
        return "";
    }
    if (!option.empty())
        return std::string(option) + " goes with --pattern or --pattern-curve";
    return "";
}

} // namespace orvessa
