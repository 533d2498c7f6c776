#include "calc/decimal_separator.h"
#include "cli/escape.h"
#include "cli/fd_output.h"
#include "cli/help_text.h"
#include "cli/measure_help.h"
#include "cli/modes.h"
#include "cli/options.h"

#include <unistd.h>

#include <cstring>
#include <iostream>

int main(int argc, char **argv) {
    using namespace orvessa;
    const ParsedArguments parsed = parseArguments({argv + 1, argv + argc}, calcOptions());
    if (!parsed.valid) {
        if (!parsed.error.empty())
            std::cerr << "orvessa-calc: " << escapeForTerminal(parsed.error) << '\n';
        const std::string_view usage = measureUsage(parsed.invocation.mode);
        std::cerr << (usage.empty() ? usageLine() : usage) << '\n';
        return 2;
    }
    setDecimalSeparator(localeDecimalSeparator());

    FdOutputBuffer stdoutBuffer(STDOUT_FILENO);
    std::ostream out(&stdoutBuffer);
    const int status = runInvocation(parsed.invocation, out, std::cerr);
    out.flush();
    if (stdoutBuffer.error() != 0) {
        std::cerr << "orvessa-calc: standard output: " << std::strerror(stdoutBuffer.error())
                  << '\n';
        return 1;
    }
    return status;
}
