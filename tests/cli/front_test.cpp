// The console front's own behaviour: options, failed output, escaped error lines and
// the default output kept byte for byte.
#include "tests/cli/calc_process.h"
#include "tests/cli/default_output_cases.h"

#include <signal.h>

namespace orvessa::test {
namespace {

const std::vector<std::string> defaults{"100", "0.5", "5", "50", "2.401"};
const std::vector<std::string> germanLocale{"LC_ALL=de_DE.UTF-8", "LOCPATH=" ORVESSA_LOCALES};

std::vector<std::string> withOption(const char *option, std::vector<std::string> texts) {
    texts.insert(texts.begin(), option);
    return texts;
}

class DefaultOutput : public testing::TestWithParam<DefaultOutputCase> {};

TEST_P(DefaultOutput, IsUnchanged) {
    const DefaultOutputCase &c = GetParam();
    const CalcRun run = runCalc(c.args, c.comma ? germanLocale : std::vector<std::string>{});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Cli, DefaultOutput, testing::ValuesIn(defaultOutputCases));

struct FailedOutputCase {
    Stdout target;
    std::vector<std::string> args;
    const char *err;
};

void PrintTo(const FailedOutputCase &c, std::ostream *out) {
    *out << c.err;
}

class FailedOutput : public testing::TestWithParam<FailedOutputCase> {};

TEST_P(FailedOutput, IsReportedAsAFailure) {
    const CalcRun run = runCalc(GetParam().args, {}, GetParam().target);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.status, 1);
}

const std::string noSpace = "orvessa-calc: standard output: No space left on device\n";
const std::string badDescriptor = "orvessa-calc: standard output: Bad file descriptor\n";

const FailedOutputCase failedOutputs[] = {
    {Stdout::full, defaults, noSpace.c_str()},
    {Stdout::full, {"199998", "0.5", "1", "50", "2.401"}, noSpace.c_str()},
    {Stdout::full, withOption("--summary", defaults), noSpace.c_str()},
    {Stdout::full, withOption("--csv", defaults), noSpace.c_str()},
    {Stdout::full, {"--help"}, noSpace.c_str()},
    {Stdout::full, {"--version"}, noSpace.c_str()},
    {Stdout::closed, defaults, badDescriptor.c_str()},
    {Stdout::closed, withOption("--csv", defaults), badDescriptor.c_str()},
};

INSTANTIATE_TEST_SUITE_P(Cli, FailedOutput, testing::ValuesIn(failedOutputs));

TEST(Cli, ReportsBothTheCalculationErrorAndTheFailedOutput) {
    const CalcRun run = runCalc({"100", "0.5", "5", "50", "0"}, {}, Stdout::full);
    EXPECT_EQ(run.err, "EZeroDivide: 0 による浮動小数点数除算\n" + noSpace);
    EXPECT_EQ(run.status, 1);
}

TEST(Cli, PrintsNothingToAFullDiskWhenNothingIsToBePrinted) {
    const CalcRun run = runCalc({"abc", "0.5", "5", "50", "2.401"}, {}, Stdout::full);
    EXPECT_EQ(run.err, "EConvertError: 'abc' は浮動小数点数ではありません\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Cli, EndsQuietlyOnABrokenPipe) {
    const CalcRun run = runCalc({"199998", "0.5", "1", "50", "2.401"}, {}, Stdout::brokenPipe);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.signal, SIGPIPE);
}

TEST(Cli, PrintsHelpOnStandardOutput) {
    const CalcRun run = runCalc({"--help"});
    EXPECT_EQ(run.out.rfind("usage: orvessa-calc ", 0), 0u);
    for (const char *topic : {"--summary",
                              "--csv",
                              "--version",
                              "LC_NUMERIC",
                              "Exit status",
                              "RFC 4180",
                              "0.01 mm",
                              "--feed FEED",
                              "bw10=DEG",
                              "--feed-curve",
                              "illumination and spillover only",
                              "--pattern",
                              "--pattern-curve",
                              "--blockage CM",
                              "--struts N,WIDTH_MM",
                              "--defocus MM",
                              "--rms MM",
                              "shadows more",
                              "rim diffraction",
                              "third sidelobe"})
        EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(runCalc(withOption("--help", defaults)).out, run.out);
}

TEST(Cli, PrintsItsVersion) {
    const CalcRun run = runCalc({"--version"});
    EXPECT_EQ(run.out, "orvessa-calc " ORVESSA_VERSION "\n");
    EXPECT_EQ(run.status, 0);
}

TEST(Cli, RefusesArgumentsItCannotTake) {
    for (const std::vector<std::string> &args : {withOption("--frobnicate", defaults),
                                                 withOption("--Summary", defaults),
                                                 withOption("--summary=1", defaults),
                                                 {"--summary", "--csv", "1", "2", "3", "4", "5"},
                                                 withOption("--summary", {"100", "0.5"})}) {
        const CalcRun run = runCalc(args);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: orvessa-calc "), std::string::npos) << run.err;
        EXPECT_EQ(run.status, 2) << args[0];
    }
    EXPECT_EQ(runCalc(withOption("--frobnicate", defaults))
                  .err.rfind("orvessa-calc: unknown option --frobnicate\n", 0),
              0u);
}

TEST(Cli, TakesADashAndANumberAsAText) {
    const CalcRun run = runCalc({"-5", "0.5", "5", "50", "2.401"});
    EXPECT_EQ(run.out, "   0.0 :    0.0\n  -2.5 :   -0.6\ngain:  -1.0\nwidth: -159.9\n");
    EXPECT_EQ(run.status, 0);
}

struct EscapeCase {
    std::string text;
    std::string echoed;
};

void PrintTo(const EscapeCase &c, std::ostream *out) {
    *out << c.echoed;
}

class EchoedInput : public testing::TestWithParam<EscapeCase> {};

TEST_P(EchoedInput, StaysOneHarmlessLine) {
    for (const char *mode : {"--summary", "--csv", ""}) {
        std::vector<std::string> args{GetParam().text, "0.5", "5", "50", "2.401"};
        if (*mode)
            args.insert(args.begin(), mode);
        const CalcRun run = runCalc(args);
        EXPECT_EQ(run.err,
                  "EConvertError: '" + GetParam().echoed + "' は浮動小数点数ではありません\n");
        EXPECT_EQ(run.status, 1);
    }
}

const EscapeCase escapes[] = {
    {"\x1b[31mx", "\\x1b[31mx"},
    {"100\n", "100\\n"},
    {"1\r\t2\x7f", "1\\r\\t2\\x7f"},
    {"\\x1b", "\\\\x1b"},
    {"\xff\xfe"
     "5",
     "\\xff\\xfe5"},
    {"\xc3", "\\xc3"},
    {"\xc0\xaf", "\\xc0\\xaf"},          // overlong "/"
    {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate
    {"\xc2\x9b"
     "31m",
     "\\u009b31m"}, // the one-byte CSI of C1
    {"\u202a1\u202b2\u202c3\u202d4\u202e",
     "\\u202a1\\u202b2\\u202c3\\u202d4\\u202e"},                        // embeddings, overrides
    {"\u20661\u20672\u20683\u2069", "\\u20661\\u20672\\u20683\\u2069"}, // isolates
    {"\u200e1\u200f", "\\u200e1\\u200f"}, // the left-to-right and right-to-left marks
    {"1\u061c", "1\\u061c"},              // the Arabic letter mark
    {"\u200d\u2010\u2029\u202f\u2065\u206a",
     "\u200d\u2010\u2029\u202f\u2065\u206a"}, // their neighbours stay
    {"直径", "直径"},
    {"１００", "１００"},
    {"é€𝄞", "é€𝄞"},
};

INSTANTIATE_TEST_SUITE_P(Cli, EchoedInput, testing::ValuesIn(escapes));

TEST(Cli, EscapesAnUnknownOption) {
    const CalcRun run = runCalc({"--\x1b]0;x", "1", "2", "3", "4", "5"});
    EXPECT_EQ(run.err.rfind("orvessa-calc: unknown option --\\x1b]0;x\n", 0), 0u) << run.err;
}

} // namespace
} // namespace orvessa::test
