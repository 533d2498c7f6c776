#include "cli/options.h"

#include "builder/feed_option.h"
#include "builder/petal_count.h"
#include "calc/decimal_separator.h"
#include "calc/extended.h"
#include "calc/number_reader.h"
#include "cli/pattern_options.h"
#include "export/output_types.h"

#include <algorithm>

namespace orvessa {

namespace {

constexpr std::size_t inputCount = 5;

std::string optionOf(Mode mode) {
    switch (mode) {
    case Mode::summary:
        return "--summary";
    case Mode::csv:
        return "--csv";
    case Mode::templateFile:
        return "--template";
    case Mode::feedCurve:
        return "--feed-curve";
    case Mode::measured:
        return "--measured";
    case Mode::offset:
    case Mode::offsetFeedCurve:
        return "--offset";
    case Mode::fit:
    case Mode::fitCsv:
        return "--fit";
    case Mode::pattern:
        return "--pattern";
    case Mode::patternCurve:
        return "--pattern-curve";
    case Mode::profile:
        break;
    }
    return "";
}

// Two options that together make one mode: --fit with --csv lists the fit's points,
// --offset with --feed-curve gives the curve of the offset dish's feed.
struct ModePair {
    Mode one;
    Mode other;
    Mode together;
};

constexpr ModePair modePairs[] = {
    {Mode::fit, Mode::csv, Mode::fitCsv},
    {Mode::offset, Mode::feedCurve, Mode::offsetFeedCurve},
};

std::optional<Mode> pairedMode(Mode current, Mode chosen) {
    for (const ModePair &pair : modePairs) {
        if ((current == pair.one && chosen == pair.other) ||
            (current == pair.other && chosen == pair.one))
            return pair.together;
    }
    return std::nullopt;
}

std::string chooseMode(Invocation &invocation, Mode mode) {
    if (const std::optional<Mode> paired = pairedMode(invocation.mode, mode)) {
        invocation.mode = *paired;
        return "";
    }
    if (invocation.mode != Mode::profile && invocation.mode != mode)
        return optionOf(mode) + " and " + optionOf(invocation.mode) + " exclude each other";
    invocation.mode = mode;
    return "";
}

// A number read as the five values are, with the locale's separator.
std::string readLength(std::optional<double> &into, std::string_view option,
                       std::string_view given) {
    const ReadResult read = readNumber(given, localeDecimalSeparator());
    if (!read.valid)
        return std::string(option) + " takes a number, not " + std::string(given);
    into = toDouble(read.value);
    return "";
}

std::string readPetalCount(Invocation &invocation, std::string_view given) {
    const std::optional<int> count = wholePetalCount(given);
    if (!count)
        return "--petals takes a whole number from 3 to 360, not " + std::string(given);
    invocation.petalCount = count;
    return "";
}

const Option options[] = {
    {"--summary", "", "the builder's figures, one \"key: value\" line each",
     [](Invocation &invocation, std::string_view) {
         return chooseMode(invocation, Mode::summary);
     }},
    {"--csv", "", "the profile as CSV, a row a point, with more columns",
     [](Invocation &invocation, std::string_view) { return chooseMode(invocation, Mode::csv); }},
    {"--template", "FILE", "the template (.pdf/.svg/.dxf) or table (.csv/.xlsx) as FILE",
     [](Invocation &invocation, std::string_view file) {
         invocation.templateFile = file;
         return chooseMode(invocation, Mode::templateFile);
     }},
    {"--paper", "a4|letter", "the pages of a PDF template (LC_PAPER's unless given)",
     [](Invocation &invocation, std::string_view paper) {
         if (paper == "a4")
             invocation.paper = Paper::a4;
         else if (paper == "letter")
             invocation.paper = Paper::letter;
         else
             return "--paper takes a4 or letter, not " + std::string(paper);
         return std::string();
     }},
    {"--feed", "FEED", "q=Q, bw10=DEG or bw3=DEG (--summary, --offset, --pattern)",
     [](Invocation &invocation, std::string_view given) {
         FeedReading feed = readFeedOption(given, localeDecimalSeparator());
         if (feed.error.empty())
             invocation.feedQ = feed.q;
         return std::move(feed.error);
     }},
    {"--feed-curve", "", "the efficiencies against the feed's -10 dB width, as CSV",
     [](Invocation &invocation, std::string_view) {
         return chooseMode(invocation, Mode::feedCurve);
     }},
    {"--pattern", "", "with --feed: the beam, gain and losses from the feed",
     [](Invocation &invocation, std::string_view) {
         return chooseMode(invocation, Mode::pattern);
     }},
    {"--pattern-curve", "", "with --feed: the dish's radiation pattern as CSV",
     [](Invocation &invocation, std::string_view) {
         return chooseMode(invocation, Mode::patternCurve);
     }},
    {"--blockage", "CM", "with --pattern: the feed's diameter, in front of the dish",
     [](Invocation &invocation, std::string_view given) {
         return readLength(invocation.pattern.blockageCm, "--blockage", given);
     }},
    {"--struts", "N,WIDTH_MM", "with --pattern: N struts from the rim to the feed", readStruts},
    {"--defocus", "MM", "with --pattern: the feed moved along the axis",
     [](Invocation &invocation, std::string_view given) {
         return readLength(invocation.pattern.defocusMm, "--defocus", given);
     }},
    {"--rms", "MM", "with --pattern: the surface's effective RMS error",
     [](Invocation &invocation, std::string_view given) {
         return readLength(invocation.pattern.rmsMm, "--rms", given);
     }},
    {"--measured", "", "a prime-focus dish from DIAMETER_CM DEPTH_CM",
     [](Invocation &invocation, std::string_view) {
         return chooseMode(invocation, Mode::measured);
     }},
    {"--offset", "", "an offset dish from WIDTH_CM HEIGHT_CM DEPTH_CM",
     [](Invocation &invocation, std::string_view) { return chooseMode(invocation, Mode::offset); }},
    {"--fit", "FILE", "a paraboloid fitted to the points of FILE (- for input)",
     [](Invocation &invocation, std::string_view file) {
         invocation.pointsFile = file;
         return chooseMode(invocation, Mode::fit);
     }},
    {"--ghz", "GHZ", "with --fit, not --csv: the Ruze loss of the surface at GHZ",
     [](Invocation &invocation, std::string_view gigahertz) {
         invocation.gigahertz = gigahertz;
         return std::string();
     }},
    {"--tilt", "", "with --fit: fit the axis tilt too",
     [](Invocation &invocation, std::string_view) {
         invocation.tilt = true;
         return std::string();
     }},
    {"--depths", "", "with --fit: z is the depth under a straightedge",
     [](Invocation &invocation, std::string_view) {
         invocation.depths = true;
         return std::string();
     }},
    {"--petals", "N", "with --csv, --summary or --template: N petals, 3 to 360", readPetalCount},
    {"--hub", "CM", "with --petals: the hub's radius (0 unless given)",
     [](Invocation &invocation, std::string_view given) {
         return readLength(invocation.hubRadiusCm, "--hub", given);
     }},
    {"--margin", "MM", "with --petals: a margin outside each edge (0 unless given)",
     [](Invocation &invocation, std::string_view given) {
         return readLength(invocation.marginMm, "--margin", given);
     }},
    {"--flat", "", "with --petals: bent along their length only, not gores",
     [](Invocation &invocation, std::string_view) {
         invocation.flatPetals = true;
         return std::string();
     }},
    {"--help", "", "this text",
     [](Invocation &invocation, std::string_view) {
         invocation.help = true;
         return std::string();
     }},
    {"--version", "", "the version",
     [](Invocation &invocation, std::string_view) {
         invocation.version = true;
         return std::string();
     }},
};

const Option *findOption(std::span<const Option> table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const Option &option) { return option.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// The values each mode of a dish one has takes; every other mode takes the five.
struct ModeValues {
    Mode mode;
    std::size_t count;
    std::string_view names;
};

constexpr ModeValues measureModeValues[] = {
    {Mode::measured, 2, "--measured takes DIAMETER_CM DEPTH_CM"},
    {Mode::offset, 3, "--offset takes WIDTH_CM HEIGHT_CM DEPTH_CM"},
    {Mode::offsetFeedCurve, 3, "--offset takes WIDTH_CM HEIGHT_CM DEPTH_CM"},
    {Mode::fit, 0, "--fit takes no values but its FILE"},
    {Mode::fitCsv, 0, "--fit takes no values but its FILE"},
};

const ModeValues *measureValuesOf(Mode mode) {
    for (const ModeValues &values : measureModeValues)
        if (values.mode == mode)
            return &values;
    return nullptr;
}

std::size_t valueCount(Mode mode) {
    const ModeValues *values = measureValuesOf(mode);
    return values ? values->count : inputCount;
}

bool fits(Mode mode) {
    return mode == Mode::fit || mode == Mode::fitCsv;
}

bool isOption(std::string_view argument) {
    return argument.starts_with("--");
}

// Why an option's value cannot be taken as one, or "": it never begins with "--",
// and, but for a file's name, which may hold any byte, has no blanks around it.
std::string valueRefusal(const Option &option, std::string_view value) {
    if (isOption(value))
        return std::string(option.name) + " needs a value " + std::string(option.valueName);
    const bool blankAround = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                                value.back() == ' ' || value.back() == '\t');
    if (blankAround && option.valueName != "FILE")
        return std::string(option.name) + " takes its value without blanks around it, not '" +
               std::string(value) + "'";
    return "";
}

// Why an option of --fit is given without it or where it means nothing, or "".
std::string fitOptionRefusal(const Invocation &invocation) {
    if (invocation.mode == Mode::fitCsv && invocation.gigahertz)
        return "--ghz and --csv exclude each other";
    if (fits(invocation.mode))
        return "";
    if (invocation.tilt)
        return "--tilt goes with --fit";
    if (invocation.gigahertz)
        return "--ghz goes with --fit";
    if (invocation.depths)
        return "--depths goes with --fit";
    return "";
}

// Why --paper cannot go with the rest, or "".
std::string paperRefusal(const Invocation &invocation) {
    if (!invocation.paper)
        return "";
    if (invocation.mode != Mode::templateFile)
        return "--paper goes with --template";
    const OutputType *type = findOutputType(std::string(invocation.templateFile));
    if (type != nullptr && !type->tiledOnPaper)
        return "--paper goes with a PDF template, not " + std::string(type->name);
    return "";
}

// Why the petal options cannot go with the rest, or "".
std::string petalRefusal(const Invocation &invocation) {
    if (!invocation.petalCount) {
        if (invocation.hubRadiusCm)
            return "--hub goes with --petals";
        if (invocation.marginMm)
            return "--margin goes with --petals";
        if (invocation.flatPetals)
            return "--flat goes with --petals";
        return "";
    }
    if (invocation.mode != Mode::summary && invocation.mode != Mode::csv &&
        invocation.mode != Mode::templateFile)
        return "--petals goes with --csv, --summary or --template";
    return "";
}

} // namespace

std::optional<PetalRequest> petalRequestOf(const Invocation &invocation) {
    if (!invocation.petalCount)
        return std::nullopt;
    return PetalRequest{.count = *invocation.petalCount,
                        .hubRadiusCm = invocation.hubRadiusCm.value_or(0),
                        .marginMm = invocation.marginMm.value_or(0),
                        .shape = invocation.flatPetals ? PetalShape::flat : PetalShape::gore};
}

std::span<const Option> calcOptions() {
    return options;
}

ParsedArguments parseArguments(std::span<char *const> arguments, std::span<const Option> table) {
    ParsedArguments parsed;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        if (!isOption(argument)) {
            parsed.invocation.texts.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option *option = findOption(table, name);
        if (option == nullptr) {
            parsed.error = "unknown option " + std::string(name);
        } else if (std::find(given.begin(), given.end(), name) != given.end()) {
            parsed.error = std::string(name) + " is given twice";
        } else if (option->valueName.empty()) {
            if (equals != std::string_view::npos)
                parsed.error = std::string(name) + " takes no value";
            else
                parsed.error = option->apply(parsed.invocation, {});
        } else if (equals == std::string_view::npos && i + 1 == arguments.size()) {
            parsed.error = std::string(name) + " needs a value " + std::string(option->valueName);
        } else {
            const std::string_view value =
                equals != std::string_view::npos ? argument.substr(equals + 1) : arguments[++i];
            parsed.error = valueRefusal(*option, value);
            if (parsed.error.empty())
                parsed.error = option->apply(parsed.invocation, value);
        }
        given.push_back(name);
    }
    const Invocation &invocation = parsed.invocation;
    if (parsed.error.empty())
        parsed.error = paperRefusal(invocation);
    if (parsed.error.empty() && invocation.feedQ && invocation.mode != Mode::summary &&
        invocation.mode != Mode::offset && invocation.mode != Mode::pattern &&
        invocation.mode != Mode::patternCurve)
        parsed.error = invocation.mode == Mode::offsetFeedCurve
                           ? "--feed and --feed-curve exclude each other"
                           : "--feed goes with --summary, --offset, --pattern or --pattern-curve";
    if (parsed.error.empty())
        parsed.error = fitOptionRefusal(invocation);
    const ModeValues *measureValues = measureValuesOf(invocation.mode);
    if (parsed.error.empty() && measureValues && !invocation.help && !invocation.version &&
        invocation.texts.size() != measureValues->count)
        parsed.error = measureValues->names;
    if (parsed.error.empty())
        parsed.error = petalRefusal(invocation);
    if (parsed.error.empty())
        parsed.error = patternRefusal(invocation);
    parsed.valid = parsed.error.empty() && (invocation.help || invocation.version ||
                                            invocation.texts.size() == valueCount(invocation.mode));
    return parsed;
}

} // namespace orvessa
