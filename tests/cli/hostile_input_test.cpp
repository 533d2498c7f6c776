// The modes of a dish one has under hostile input, through the real program: bounded
// in time and memory, one clear error line, nothing on standard output.
#include "tests/builder/scratch_folder.h"
#include "tests/cli/calc_process.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace orvessa::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true; // its shadow memory and quarantine grow by design
#else
constexpr bool sanitized = false;
#endif

std::vector<std::string> calcCommand() {
    return {ORVESSA_EMULATOR ORVESSA_CALC};
}

// Time and memory mean something for the program itself, not under an emulator or
// a sanitizer.
bool measurable() {
    return !sanitized && calcCommand().size() == 1;
}

struct TimedRun {
    CalcRun run;
    double seconds;
};

// script runs in sh with the program's command as "$@"; where memory is measurable
// the shell bounds it at 1 GiB, so that a reader without limits fails rather than
// taking the machine.
TimedRun runScript(const std::string &script) {
    std::vector<std::string> args{"-c", (measurable() ? "ulimit -v 1048576; " : "") + script, "sh"};
    for (const std::string &part : calcCommand())
        args.push_back(part);
    const auto start = std::chrono::steady_clock::now();
    CalcRun run = runProgram("/bin/sh", args, {}, Stdout::captured);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {std::move(run), elapsed.count()};
}

struct EndlessCase {
    const char *script;
    const char *error;
};

void PrintTo(const EndlessCase &c, std::ostream *out) {
    *out << c.script;
}

class EndlessInput : public testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessInput, EndsWithinASecondInALittleMemory) {
    const TimedRun timed = runScript(GetParam().script);
    EXPECT_EQ(timed.run.status, 1);
    EXPECT_EQ(timed.run.out, "");
    EXPECT_EQ(timed.run.err, std::string(GetParam().error) + "\n");
    if (measurable()) {
        EXPECT_LT(timed.seconds, 1.0);
        EXPECT_LT(timed.run.maxResidentKb, 64 * 1024);
    }
}

const EndlessCase endlessCases[] = {
    {"exec \"$@\" --fit /dev/zero", "ETooLarge: 1 行目が上限の 4096 バイトを超えます"},
    {"yes '10 0.625' | exec \"$@\" --fit -", "ETooLarge: 点が上限の 1000000 個を超えます"},
    {"yes '# nothing but comments' | exec \"$@\" --fit -",
     "ETooLarge: 点の表が上限の 33554432 バイトを超えます"},
    {"exec \"$@\" --fit - < /dev/zero", "ETooLarge: 1 行目が上限の 4096 バイトを超えます"},
};

INSTANTIATE_TEST_SUITE_P(Cli, EndlessInput, testing::ValuesIn(endlessCases));

// A file of its own, removed when the test ends.
class PointsFile {
  public:
    explicit PointsFile(const std::string &text) {
        std::ofstream(path(), std::ios::binary) << text;
    }
    std::string path() const { return (folder_ / "points.txt").string(); }

  private:
    ScratchFolder folder_;
};

std::string pointsText(int from, int to, double (*z)(double)) {
    std::ostringstream text;
    text.precision(17);
    for (int r = from; r <= to; r += 10)
        text << r << ' ' << z(r) << '\n';
    return text.str();
}

// A 100 cm dish of f 40, its section read from one rim across to the other.
std::string readFromARim() {
    return pointsText(0, 100, [](double r) { return (r - 50) * (r - 50) / 160; });
}

// The same dish read down from a straightedge across its rim: 15.625 at the centre.
std::string depthsUnderAStraightedge() {
    return pointsText(-50, 50, [](double r) { return 15.625 - r * r / 160; });
}

std::string valueOf(const std::string &out, const std::string &key) {
    const std::size_t at = out.find(key + ": ");
    if (at == std::string::npos)
        return "(no " + key + ")";
    const std::size_t from = at + key.size() + 2;
    return out.substr(from, out.find('\n', from) - from);
}

struct FitCase {
    const char *note;
    std::string text;
    std::vector<std::string> options;
    std::vector<std::pair<std::string, std::string>> values;
};

void PrintTo(const FitCase &c, std::ostream *out) {
    *out << c.note;
}

class FitOfAReading : public testing::TestWithParam<FitCase> {};

TEST_P(FitOfAReading, GivesTheDishItWasReadFrom) {
    const PointsFile file(GetParam().text);
    std::vector<std::string> args{"--fit", file.path()};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const CalcRun run = runCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto &[key, value] : GetParam().values)
        EXPECT_EQ(valueOf(run.out, key), value) << key;
}

const FitCase fitCases[] = {
    {"read from a rim",
     readFromARim(),
     {},
     {{"focal_length_cm", "40.000"},
      {"vertex_r_cm", "50.000"},
      {"diameter_cm", "100.000"},
      {"f_over_d", "0.4000"},
      {"rms_normal_mm", "0.00"}}},
    {"depths under a straightedge",
     depthsUnderAStraightedge(),
     {"--depths"},
     {{"focal_length_cm", "40.000"},
      {"vertex_r_cm", "0.000"},
      {"vertex_z_cm", "-15.625"},
      {"diameter_cm", "100.000"},
      {"rms_normal_mm", "0.00"}}},
};

INSTANTIATE_TEST_SUITE_P(Cli, FitOfAReading, testing::ValuesIn(fitCases));

struct RefusalCase {
    std::vector<std::string> args;
    std::string text; // the points file FILE names
    std::string error;
    int status = 1;
};

void PrintTo(const RefusalCase &c, std::ostream *out) {
    for (const std::string &arg : c.args)
        *out << arg << ' ';
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsOneLineAndNothingOnStandardOutput) {
    const PointsFile file(GetParam().text);
    std::vector<std::string> args = GetParam().args;
    for (std::string &arg : args)
        if (arg == "FILE")
            arg = file.path();
    const CalcRun run = runCalc(args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, "");
    const std::string firstLine = run.err.substr(0, run.err.find('\n') + 1);
    EXPECT_EQ(firstLine, GetParam().error + "\n");
    if (GetParam().status == 1) {
        EXPECT_EQ(firstLine, run.err);
    }
}

std::string exactWithAFarPoint() {
    return pointsText(-50, 50, [](double r) { return r * r / 160; }) + "1e308 1e308\n";
}

std::string tooFlat() {
    return pointsText(-50, 50, [](double r) { return 1e-300 * r * r; });
}

using namespace std::string_literals;

const RefusalCase refusals[] = {
    // A depth whose deepest point lies beyond the lower rim, off the straightedge.
    {{"--offset", "46", "50", "100"},
     "",
     "ENotPhysical: 深さは最深点が直定規の上、両縁の間に来る値でなければなりません"},
    {{"--offset", "46", "50", "1e6"},
     "",
     "ENotPhysical: 深さは最深点が直定規の上、両縁の間に来る値でなければなりません"},
    // True depths given as heights: the error says which way z runs.
    {{"--fit", "FILE"},
     depthsUnderAStraightedge(),
     "ENotConcave: 当てはめた面は +z の側に凹んでいません: z は中心から縁へ増える値です "
     "(直定規の下の深さなら --depths)"},
    {{"--fit", "FILE", "--depths"},
     readFromARim(),
     "ENotConcave: 当てはめた面は +z の側に凹んでいません: --depths では z "
     "は直定規の下の深さ、中心で最も大きい値です"},
    // Figures of hundreds of digits.
    {{"--measured", "1e300", "1e300"}, "", "ENotPhysical: 直径の値では整数部が 18 桁を超えます"},
    {{"--measured", "1e-300", "1e-300"}, "", "ENotPhysical: 直径が小さすぎて計算できません"},
    {{"--offset", "1e300", "1e300", "1e300"},
     "",
     "ENotPhysical: 高さの値では整数部が 18 桁を超えます"},
    {{"--fit", "FILE"}, tooFlat(), "ENotPhysical: 実測点の値では整数部が 18 桁を超えます"},
    {{"--offset", "--feed", "q=1e300", "46", "50", "4.3"},
     "",
     "orvessa-calc: --feed 'q=1e300': 給電の qの値では整数部が 18 桁を超えます (--feed は "
     "q=Q、bw10=DEG、bw3=DEG のいずれか)",
     2},
    {{"--summary", "--feed", "q=1e300", "60", "0.4", "10", "55", "10"},
     "",
     "orvessa-calc: --feed 'q=1e300': 給電の qの値では整数部が 18 桁を超えます (--feed は "
     "q=Q、bw10=DEG、bw3=DEG のいずれか)",
     2},
    // Twelve distinct radii, one of them too far out to compute with.
    {{"--fit", "FILE"},
     exactWithAFarPoint(),
     "EFarApart: 12 番目の点 (1e+308, 1e+308) が他の点から離れすぎていて当てはめを計算できません"},
    // The whole line, NUL and all; a file that is not UTF-8 said to be so.
    {{"--fit", "FILE"},
     "1 2\0"
     "3\n"s,
     "EBadPoint: 1 行目は UTF-8 のテキストではありません: '1 2\\x003'"},
    {{"--fit", "FILE"},
     "\xFF\xFEr\0 \0z\0\n\0"
     "1\0 \0"
     "2\0\n\0"s,
     "EBadPoint: 1 行目は UTF-8 のテキストではありません (UTF-16 です): "
     "'\\xff\\xfer\\x00 \\x00z\\x00'"},
    {{"--fit", "FILE"},
     "r z\n1 2\n3\xB5 4\n",
     "EBadPoint: 3 行目は UTF-8 のテキストではありません: '3\\xb5 4'"},
};

INSTANTIATE_TEST_SUITE_P(Cli, Refusal, testing::ValuesIn(refusals));

// Past the file-size limit (ulimit -f) the write fails as any other: the temporary
// file goes, the earlier file stays, one error line.
TEST(Cli, AWritePastTheFileSizeLimitLeavesTheEarlierFile) {
    const ScratchFolder folder;
    const std::filesystem::path target = folder / "lim.pdf";
    std::ofstream(target) << "old\n";
    const TimedRun timed = runScript("ulimit -f 20; exec \"$@\" --template '" + target.string() +
                                     "' --petals 12 --margin 15 120 0.4 10 55 10.368");
    EXPECT_EQ(timed.run.signal, 0);
    EXPECT_EQ(timed.run.status, 1);
    EXPECT_EQ(timed.run.out, "");
    EXPECT_EQ(timed.run.err, "EFileWriteError: '" + target.string() +
                                 "' に書き込めません: 書き込みに失敗しました: File too large\n");
    EXPECT_EQ(readWhole(target), "old\n");
    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"lim.pdf"});
}

struct UsageCase {
    std::vector<std::string> args;
    std::string error;
    std::string usage = "usage: orvessa-calc [--summary"; // how the usage line begins
};

void PrintTo(const UsageCase &c, std::ostream *out) {
    for (const std::string &arg : c.args)
        *out << arg << ' ';
}

class UsageRefusal : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageRefusal, NamesTheOptionAndShowsTheUsage) {
    const CalcRun run = runCalc(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::size_t end = run.err.find('\n');
    EXPECT_EQ(run.err.substr(0, end), "orvessa-calc: " + GetParam().error);
    EXPECT_EQ(run.err.substr(end + 1).rfind(GetParam().usage, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
}

const std::vector<std::string> dish{"100", "0.4", "10", "55", "10"};

std::vector<std::string> withDish(std::vector<std::string> options) {
    options.insert(options.end(), dish.begin(), dish.end());
    return options;
}

const std::string measuredUsage = "usage: orvessa-calc --measured DIAMETER_CM DEPTH_CM\n";
const std::string offsetUsage =
    "usage: orvessa-calc --offset [--feed FEED | --feed-curve] WIDTH_CM HEIGHT_CM DEPTH_CM\n";
const std::string fitUsage =
    "usage: orvessa-calc --fit FILE [--ghz GHZ] [--tilt] [--depths] [--csv]\n";

const UsageCase usageRefusals[] = {
    // Every option once.
    {withDish({"--summary", "--feed", "q=2", "--feed", "q=3"}), "--feed is given twice"},
    {withDish({"--csv", "--petals", "12", "--hub", "5", "--hub", "6"}), "--hub is given twice"},
    {withDish({"--csv", "--petals", "12", "--margin", "5", "--margin=6"}),
     "--margin is given twice"},
    {withDish({"--template", "a.pdf", "--paper", "a4", "--paper", "letter"}),
     "--paper is given twice"},
    {{"--fit", "a.txt", "--fit", "b.txt"}, "--fit is given twice", fitUsage},
    {{"--fit", "a.txt", "--ghz", "10", "--ghz", "11"}, "--ghz is given twice", fitUsage},
    {withDish({"--summary", "--summary"}), "--summary is given twice"},
    {withDish({"--csv", "--csv"}), "--csv is given twice"},
    {{"--offset", "--offset", "46", "50", "4.3"}, "--offset is given twice", offsetUsage},
    {{"--fit", "a.txt", "--tilt", "--tilt"}, "--tilt is given twice", fitUsage},
    {{"--fit", "a.txt", "--csv", "--csv"}, "--csv is given twice", fitUsage},
    // An option is never another's value.
    {{"--fit", "--csv"}, "--fit needs a value FILE"},
    {{"--fit=--csv"}, "--fit needs a value FILE"},
    {withDish({"--template", "--csv"}), "--template needs a value FILE"},
    {withDish({"--feed", "--summary"}), "--feed needs a value FEED"},
    // The conflict that there is.
    {{"--offset", "--feed", "bw10=80", "--feed-curve", "46", "50", "4.3"},
     "--feed and --feed-curve exclude each other",
     offsetUsage},
    {{"--fit", "a.txt", "--csv", "--ghz", "10"}, "--ghz and --csv exclude each other", fitUsage},
    {{"--depths", "--measured", "100", "15"}, "--depths goes with --fit", measuredUsage},
    // One rule for blanks around a value.
    {withDish({"--csv", "--petals", "12 "}),
     "--petals takes its value without blanks around it, not '12 '"},
    {withDish({"--summary", "--feed", " q=2"}),
     "--feed takes its value without blanks around it, not ' q=2'"},
    {withDish({"--summary", "--feed", "q=2 "}),
     "--feed takes its value without blanks around it, not 'q=2 '"},
    {withDish({"--csv", "--petals", "99999999999999999999"}),
     "--petals takes a whole number from 3 to 360, not 99999999999999999999"},
    {withDish({"--csv", "--petals", "-12"}),
     "--petals takes a whole number from 3 to 360, not -12"},
    // A mode's own usage line.
    {{"--measured", "100"}, "--measured takes DIAMETER_CM DEPTH_CM", measuredUsage},
    {{"--offset", "46", "50"}, "--offset takes WIDTH_CM HEIGHT_CM DEPTH_CM", offsetUsage},
};

INSTANTIATE_TEST_SUITE_P(Cli, UsageRefusal, testing::ValuesIn(usageRefusals));

// A sign and leading zeros are taken as in the five values.
TEST(Cli, APetalCountReadsAsANumberOfTheFive) {
    const CalcRun plain = runCalc(withDish({"--csv", "--petals", "12"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const char *count : {"+12", "012"}) {
        const CalcRun run = runCalc(withDish({"--csv", "--petals", count}));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, plain.out) << count;
    }
}

} // namespace
} // namespace orvessa::test
