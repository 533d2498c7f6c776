#include "help_text.h"

#include <algorithm>

namespace orvessa {

namespace {

std::string optionLines(std::span<const Option> options) {
    std::size_t width = 0;
    for (const Option &option : options)
        width = std::max(width, option.name.size() + 1 + option.valueName.size());
    std::string lines;
    for (const Option &option : options) {
        std::string left(option.name);
        if (!option.valueName.empty())
            left.append(" ").append(option.valueName);
        left.resize(width, ' ');
        lines.append("  ").append(left).append("  ").append(option.help).append("\n");
    }
    return lines;
}

} // namespace

std::string_view usageLine() {
    return "usage: orvessa-calc [--summary | --csv] DIAMETER_CM F/D STEP_CM EFFICIENCY_% "
           "FREQUENCY_GHZ";
}

std::string helpText(std::span<const Option> options) {
    return std::string(usageLine()) +
           "\n"
           "       orvessa-calc --help | --version\n"
           "\n"
           "Lists the profile of a parabolic dish, one line \"radius : depth\" in cm for\n"
           "every STEP_CM from the centre to the rim, then \"gain: \" in dB and \"width: \",\n"
           "the 3 dB beam width in degrees.\n"
           "\n"
           "Options:\n" +
           optionLines(options) +
           "\n"
           "The five values are read with the decimal separator of the locale (LC_ALL,\n"
           "LC_NUMERIC, LANG; \".\" when it gives none). Arguments that begin with \"--\"\n"
           "are options, so \"-5\" is a value.\n"
           "\n"
           "--summary and --csv need a dish one can build: every value positive, the\n"
           "efficiency at most 100. Their numbers use \".\" whatever the locale. The\n"
           "summary gives lengths to 0.01 mm (three decimals in cm, two in mm), angles\n"
           "to 0.01 degree and levels to 0.01 dB; gain_db and width_deg are the two\n"
           "results as the profile mode shows them. The CSV (RFC 4180, CRLF) has a header\n"
           "row of column keys and one row per profile point, each number the shortest\n"
           "text that reads back to the same double. On an error they print nothing.\n"
           "\n"
           "Exit status: 0 on success; 1 when the calculation fails (one line\n"
           "\"Kind: message\" on standard error) or standard output cannot be written;\n"
           "2 for arguments that cannot be taken.\n";
}

std::string versionText() {
    return "orvessa-calc " ORVESSA_VERSION "\n";
}

} // namespace orvessa
