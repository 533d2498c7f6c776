#pragma once

#include "builder/petal_pattern.h"
#include "cli/pattern_options.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

enum class Mode {
    profile,
    summary,
    csv,
    templateFile,
    feedCurve,
    measured,
    offset,
    fit,
    fitCsv,
    offsetFeedCurve,
    pattern,
    patternCurve
};

enum class Paper { a4, letter };

// What the command line asks for.
struct Invocation {
    Mode mode = Mode::profile;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> texts; // the five inputs, in their order
    std::string_view templateFile;       // where --template writes
    std::optional<Paper> paper;          // the pages of a PDF template; LC_PAPER's unless given
    std::string_view pointsFile;         // what --fit reads; "-" for standard input
    std::optional<std::string_view> gigahertz; // --ghz: the fit's Ruze loss at this frequency
    bool tilt = false;                         // --tilt: the fit takes the axis tilt too
    bool depths = false;                       // --depths: the fit's z are depths
    std::optional<double> feedQ;               // the feed --feed describes, for --summary
    std::optional<int> petalCount;             // --petals: the petal's table, figures or template
    std::optional<double> hubRadiusCm;         // --hub
    std::optional<double> marginMm;            // --margin
    bool flatPetals = false;                   // --flat
    PatternOptions pattern;                    // what stands before the dish, for --pattern
};

// The petals the invocation asks for, if any.
std::optional<PetalRequest> petalRequestOf(const Invocation &invocation);

// One option of the command line. An option with a valueName takes the next argument
// (or the text after "=") as its value.
struct Option {
    std::string_view name;      // with its "--"
    std::string_view valueName; // empty for an option that takes no value
    std::string_view help;      // one line for --help
    // Records the option; returns why it cannot be taken, or "".
    std::string (*apply)(Invocation &invocation, std::string_view value);
};

// The options of orvessa-calc.
std::span<const Option> calcOptions();

struct ParsedArguments {
    Invocation invocation;
    bool valid = true;
    std::string error; // why they were refused, where the usage alone does not say it
};

// Every argument that begins with "--" is an option of the table; every other is one
// of the texts, so "-5" is a number. Five texts are needed unless --help or
// --version is given, or a mode of a dish one has that takes fewer.
ParsedArguments parseArguments(std::span<char *const> arguments, std::span<const Option> options);

} // namespace orvessa
