#include "modes.h"

#include "dish.h"
#include "dish_design.h"
#include "errors.h"
#include "escape.h"
#include "help_text.h"
#include "profile_csv.h"
#include "stream_output.h"
#include "summary_text.h"

namespace orvessa {

namespace {

void listProfile(const std::vector<std::string_view> &t, std::ostream &out) {
    StreamOutput output(out);
    calcDish(t[0], t[1], t[2], t[3], t[4], output);
}

// The whole design is made before its first byte is written: on an error there is
// nothing on standard output.
void writeSummaryOf(const std::vector<std::string_view> &t, std::ostream &out) {
    writeSummary(out, designDish(t[0], t[1], t[2], t[3], t[4]));
}

void writeCsvOf(const std::vector<std::string_view> &t, std::ostream &out) {
    writeProfileCsv(out, designDish(t[0], t[1], t[2], t[3], t[4]));
}

void calculate(const Invocation &invocation, std::ostream &out) {
    switch (invocation.mode) {
    case Mode::profile:
        return listProfile(invocation.texts, out);
    case Mode::summary:
        return writeSummaryOf(invocation.texts, out);
    case Mode::csv:
        return writeCsvOf(invocation.texts, out);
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
        calculate(invocation, out);
    } catch (const CalcError &error) {
        out.flush(); // what was listed comes before the error where both share a terminal
        err << escapeForTerminal(std::string(error.kind()) + ": " + error.what()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace orvessa
