// --measured, --offset and --fit through the real program.
#include "measure/measured_points.h"
#include "measure/profile_fit.h"
#include "tests/cli/calc_process.h"
#include "tests/cli/text_checks.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

namespace orvessa::test {
namespace {

// Runs the measuring modes of the calculator and checks their output in two ways. The worked
// dishes are compared with fixed text, while --fit is compared with readMeasuredPoints and
// fitProfile called here on the same points. dishPoints supplies those points both to the program,
// by way of a TemporaryFile, and to the direct calls, so the two sides see the same input. Two
// tables of failures close the tests: bad values or files end with status 1 and one line, refused
// arguments with status 2 and the usage.
const std::vector<std::string> germanLocale{"LC_ALL=de_DE.UTF-8", "LOCPATH=" ORVESSA_LOCALES};

// There is no comma between the two macros, so ORVESSA_EMULATOR must either be empty or bring its
// own trailing comma. Without that comma two literals would be joined into one program name.
std::vector<std::string> calcCommand() {
    return {ORVESSA_EMULATOR ORVESSA_CALC};
}

// A file of its own in /tmp, removed when the test ends.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string &text) {
        // A writable array, not a pointer to a literal, because mkstemp puts the chosen name in
        // place of the X's.
        char name[] = "/tmp/orvessa-points-XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        // Closing the descriptor leaves the empty file in place, with its name reserved; the text
        // is then written by name.
        close(fd);
        path_ = name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // it, so the text is on file before a program is started to read it. Binary mode keeps the
        // CR LF of the CSV test unchanged.
        std::ofstream(path_, std::ios::binary) << text;
    }
    // The file goes with the object, so a test must keep it in a named variable until the program
    // has read it.
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string &path() const { return path_; }

  private:
    std::string path_;
};

// Points 1 mm off a tilted 1 m dish, alternately either side.
std::string dishPoints() {
    std::ostringstream text;
    // A comment line and a column heading come before the points. The reader has to pass over
    // both, as "points: 21" further down expects.
    text << "# a 1 m dish, f 40\nr_cm z_cm\n";
    // 17 significant digits bring a double back exactly, so the program reads the same values as a
    // direct call.
    text.precision(17);
    for (int i = -50; i <= 50; i += 5) {
        const double r = i;
        // 160 is 4 * 40, which gives f 40, with the vertex at r 0.8 and z 0.3. Steps of 5 from -50
        // to 50 make 21 points, and i % 2 is non-zero for odd i of either sign, so the 0.1 cm
        // error alternates. At -50 z is 0.3 + 2580.64 / 160 - 0.1 = 16.329.
        text << r << ' ' << 0.3 + (r - 0.8) * (r - 0.8) / 160 + (i % 2 ? 0.1 : -0.1) << '\n';
    }
    return text.str();
}

TEST(MeasureModes, PrintTheWorkedPrimeFocusDish) {
    // The second round gives the depth with a decimal comma under the German locale; the output
    // must still use points. The empty vector is spelled out so that both pairs have one type,
    // which the braced list needs.
    for (const auto &[args, env] :
         {std::pair{std::vector<std::string>{"--measured", "100", "15.625"},
                    std::vector<std::string>{}},
          std::pair{std::vector<std::string>{"--measured", "100", "15,625"}, germanLocale}}) {
        const CalcRun run = runCalc(args, env);
        EXPECT_EQ(run.status, 0) << run.err;
        // By hand: f = 100 * 100 / (16 * 15.625) = 40. The focus lies 40 - 15.625 = 24.375 above
        // the rim plane, and 40 + 15.625 = 55.625 from the rim itself.
        EXPECT_EQ(run.out, "focal_length_cm: 40.000\n"
                           "f_over_d: 0.4000\n"
                           "rim_half_angle_deg: 64.01\n"
                           "focus_above_rim_cm: 24.375\n"
                           "rim_to_focus_cm: 55.625\n");
    }
}

// W1GHZ's 46 x 50 cm dish, 4.3 cm deep (J. Legon's page), as worked out in mm there.
TEST(MeasureModes, PrintTheWorkedOffsetDish) {
    const CalcRun run = runCalc({"--offset", "46", "50", "4.3"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Two lines are easy to check by hand: the offset angle is acos(46 / 50) = 23.07 degrees, and
    // f_over_width is 28.295 / 46 = 0.6151.
    EXPECT_EQ(run.out, "offset_angle_deg: 23.07\n"
                       "focal_length_cm: 28.295\n"
                       "f_over_width: 0.6151\n"
                       "lower_rim_to_focus_cm: 28.306\n"
                       "upper_rim_to_focus_cm: 47.902\n"
                       "focus_along_rim_cm: 10.066\n"
                       "focus_above_rim_plane_cm: 26.456\n"
                       "feed_tilt_deg: 40.90\n"
                       "feed_half_angle_deg: 38.65\n"
                       "equivalent_f_over_d: 0.7128\n"
                       "deepest_point_from_lower_rim_cm: 23.168\n"
                       "parent_vertex_on_dish: no\n");
    // Built with x1 = -0.66: the cut holds the parent's vertex.
    EXPECT_TRUE(runCalc({"--offset", "45", "47.8879997614", "3.96432824394"})
                    .out.ends_with("\nparent_vertex_on_dish: yes\n"));
}

struct FitKey {
    const char *key;
    // Used twice: as the exact count of digits after the point, and to set how far the printed
    // value may lie from the computed one.
    int decimals;
};

const FitKey fitKeys[] = {
    {"points", 0},           {"focal_length_cm", 3},  {"focal_length_sd_cm", 3},
    {"vertex_r_cm", 3},      {"vertex_r_sd_cm", 3},   {"vertex_z_cm", 3},
    {"axis_tilt_deg", 2},    {"axis_tilt_sd_deg", 2}, {"diameter_cm", 3},
    {"f_over_d", 4},         {"rms_normal_mm", 2},    {"max_normal_mm", 2},
    {"rms_effective_mm", 2}, {"ruze_loss_db", 2},
};

// The line must contain ": ". Two characters are skipped, the colon and the blank, so "f_over_d:
// 0.4000" gives 0.4.
double valueOf(const std::string &line) {
    return std::strtod(line.substr(line.find(": ") + 2).c_str(), nullptr);
}

TEST(MeasureModes, FitPrintsItsKeysInOrderToTheirDecimals) {
    const TemporaryFile file(dishPoints());
    for (const bool tilt : {false, true}) {
        std::vector<std::string> args{"--fit", file.path(), "--ghz", "10.368"};
        if (tilt)
            args.push_back("--tilt");
        const CalcRun run = runCalc(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = split(run.out, '\n');
        // An ASSERT, because the lines are indexed below and a short output would be read past its
        // end.
        ASSERT_EQ(lines.size(), std::size(fitKeys)) << run.out;
        const std::vector<MeasuredPoint> points = readMeasuredPoints(dishPoints());
        // The reference is the same fit at full precision, so this test covers printing and option
        // handling, not whether the fit itself is right.
        const ProfileFit fit = fitProfile(points, tilt);
        // One value fewer than there are keys: the last, ruze_loss_db, is worked out separately
        // after the loop.
        const double values[] = {static_cast<double>(fit.points),
                                 fit.focalLengthCm,
                                 fit.focalLengthSdCm,
                                 fit.vertexRCm,
                                 fit.vertexRSdCm,
                                 fit.vertexZCm,
                                 fit.axisTiltDeg,
                                 fit.axisTiltSdDeg,
                                 fit.diameterCm,
                                 fit.focalRatio,
                                 fit.rmsNormalMm,
                                 fit.maxNormalMm,
                                 fit.rmsEffectiveMm};
        for (std::size_t i = 0; i < std::size(values); ++i) {
            const std::string prefix = std::string(fitKeys[i].key) + ": ";
            ASSERT_EQ(lines[i].rfind(prefix, 0), 0u) << lines[i];
            const std::string value = lines[i].substr(prefix.size());
            const std::size_t point = value.find('.');
            // Counts the characters after the point: for "40.000" that is 6 - 2 - 1 = 3. A value
            // without a point, such as the number of points, counts as 0.
            EXPECT_EQ(point == std::string::npos ? 0 : value.size() - point - 1,
                      static_cast<std::size_t>(fitKeys[i].decimals))
                << lines[i];
            // Half a unit of the last printed digit is what rounding may cost: 0.0005 for three
            // decimals.
            EXPECT_NEAR(valueOf(lines[i]), values[i], 0.5 * std::pow(10, -fitKeys[i].decimals))
                << lines[i];
        }
        // Comparing two truth values checks both directions: without --tilt the deviation is
        // printed as zero, and with it the figure must be something else.
        EXPECT_EQ(lines[7] == "axis_tilt_sd_deg: 0.00", !tilt);
        // Ruze's loss, G / G0 = exp(-(4 pi e / lambda)^2), in dB at lambda = 300 mm / GHz.
        const double phase = 4 * std::numbers::pi * fit.rmsEffectiveMm / (300 / 10.368);
        // The 10.368 in phase has to match the --ghz argument above; it gives a wavelength of
        // about 28.94 mm. 0.005 is half a unit of the second decimal.
        EXPECT_NEAR(valueOf(lines[13]), -10 * std::log10(std::exp(-phase * phase)), 0.005);
    }
}

TEST(MeasureModes, FitReadsStandardInputAsTheFile) {
    const TemporaryFile file(dishPoints());
    // "sh" becomes $0 and the file's path $1. After the shift "$@" holds only the program's
    // command, and exec puts the program in the shell's place, so the status seen is its own.
    std::vector<std::string> args{"-c", "f=$1; shift; exec \"$@\" --fit - < \"$f\"", "sh",
                                  file.path()};
    for (const std::string &part : calcCommand())
        args.push_back(part);
    const CalcRun fromInput = runProgram("/bin/sh", args, {}, Stdout::captured);
    const CalcRun fromFile = runCalc({"--fit", file.path()});
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);
    EXPECT_EQ(fromInput.out.rfind("points: 21\n", 0), 0u);
}

TEST(MeasureModes, FitCsvReadsBackInASpreadsheet) {
    const TemporaryFile file(dishPoints());
    const CalcRun run = runCalc({"--csv", "--fit", file.path(), "--tilt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("r_cm,z_cm,normal_error_mm,effective_error_mm\r\n", 0), 0u);
    // The output goes through a separate CSV reader run by Python, so quoting and line ends are
    // judged by a parser other than the project's.
    const TemporaryFile written(run.out);
    const CalcRun read =
        runProgram("/usr/bin/python3", {ORVESSA_CSV_READER, written.path()}, {}, Stdout::captured);
    ASSERT_EQ(read.status, 0) << read.err;
    const std::vector<std::string> rows = split(read.out, '\n');
    const std::vector<MeasuredPoint> points = readMeasuredPoints(dishPoints());
    const ProfileFit fit = fitProfile(points, true);
    // One row more than there are points, for the heading; that is why the loop reads rows[i + 1].
    ASSERT_EQ(rows.size(), points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::istringstream row(rows[i + 1]);
        double r, z, normal, effective;
        row >> r >> z >> normal >> effective;
        // Exact equality, not EXPECT_NEAR: the CSV must carry enough digits for each double to
        // come back unchanged, unlike the rounded figures of the plain report.
        EXPECT_EQ(r, points[i].rCm);
        EXPECT_EQ(z, points[i].zCm);
        EXPECT_EQ(normal, fit.errors[i].normalMm);
        EXPECT_EQ(effective, fit.errors[i].effectiveMm);
    }
    // The heading was checked for CR LF above. A later row ended by LF alone would make the counts
    // differ.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'),
              std::count(run.out.begin(), run.out.end(), '\r'));
}

struct ErrorCase {
    // GOOD and BAD stand for files whose names are known only when the test runs, so the test
    // swaps in the paths.
    std::vector<std::string> args;
    std::string error; // the whole line, or its start when it ends in "..."
};

void PrintTo(const ErrorCase &c, std::ostream *out) {
    *out << c.error;
}

class MeasureErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(MeasureErrors, PrintOneLineAndNothingOnStandardOutput) {
    const TemporaryFile good(dishPoints());
    const TemporaryFile bad("0 0\n1 0.1\n1,5 2,5\n");
    std::vector<std::string> args = GetParam().args;
    // Changes the local copy through a reference, as the parameter itself is const. Arguments that
    // are neither word stay as they are.
    for (std::string &arg : args) {
        if (arg == "GOOD")
            arg = good.path();
        if (arg == "BAD")
            arg = bad.path();
    }
    const CalcRun run = runCalc(args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1);
    const std::string &error = GetParam().error;
    // Drops the three dots and compares only the start; an entry without them must match the whole
    // line.
    if (error.ends_with("..."))
        EXPECT_EQ(run.err.rfind(error.substr(0, error.size() - 3), 0), 0u) << run.err;
    else
        EXPECT_EQ(run.err, error + "\n");
    // The first line break must also be the last character, which makes the error exactly one line
    // even where only its start was compared.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// "abc" with a depth of 0 expects the conversion error, so the texts are converted before the
// values are judged. "4,3" is refused here because no German locale is set, while the worked dish
// above takes "15,625" under it.
const ErrorCase measureErrors[] = {
    {{"--measured", "0", "5"}, "ENotPhysical: 直径は正の数でなければなりません"},
    {{"--measured", "100", "-5"}, "ENotPhysical: 深さは正の数でなければなりません"},
    {{"--measured", "abc", "0"}, "EConvertError: 'abc' は浮動小数点数ではありません"},
    {{"--measured", "1e300", "1e-300"}, "ENotPhysical: 深さが小さすぎて計算できません"},
    {{"--offset", "51", "50", "4"}, "ENotPhysical: 幅は高さ以下でなければなりません"},
    {{"--offset", "46", "0", "4"}, "ENotPhysical: 高さは正の数でなければなりません"},
    {{"--offset", "46", "50", "4,3"}, "EConvertError: '4,3' は浮動小数点数ではありません"},
    {{"--fit", "/nonexistent/points.txt"},
     "EInOutError: '/nonexistent/points.txt' を読めません: No such file or directory"},
    {{"--fit", "/"}, "EInOutError: '/' を読めません: Is a directory"},
    {{"--fit", "BAD"},
     "EBadPoint: 3 行目の小数点はコンマです (点の数は \".\" で書いてください): '1,5 2,5'"},
    {{"--fit", "BAD", "--csv"}, "EBadPoint: 3 行目の..."},
    {{"--fit", "GOOD", "--ghz", "0"}, "ENotPhysical: fGHzは正の数でなければなりません"},
    {{"--fit", "GOOD", "--ghz", "ten"}, "EConvertError: 'ten' は浮動小数点数ではありません"},
};

INSTANTIATE_TEST_SUITE_P(Cli, MeasureErrors, testing::ValuesIn(measureErrors));

struct ArgumentCase {
    std::vector<std::string> args;
    // Held without the program's name in front and the usage after it; the test adds both.
    const char *error;
};

void PrintTo(const ArgumentCase &c, std::ostream *out) {
    *out << c.error;
}

class MeasureArguments : public testing::TestWithParam<ArgumentCase> {};

TEST_P(MeasureArguments, AreRefusedWithTheUsage) {
    const CalcRun run = runCalc(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The line break and "usage: " are part of the compared start, so nothing may follow the
    // message on its own line.
    EXPECT_EQ(run.err.rfind("orvessa-calc: " + std::string(GetParam().error) + "\nusage: ", 0), 0u)
        << run.err;
}

// points.txt is a name no test creates: the arguments have to be refused before the file is
// opened, or the status would be 1. When two modes clash, the message need not name them in the
// order given, as --measured --offset shows.
const ArgumentCase measureArguments[] = {
    {{"--measured", "100"}, "--measured takes DIAMETER_CM DEPTH_CM"},
    {{"--offset", "46", "50", "4.3", "1"}, "--offset takes WIDTH_CM HEIGHT_CM DEPTH_CM"},
    {{"--fit", "points.txt", "1"}, "--fit takes no values but its FILE"},
    {{"--measured", "--offset", "1", "2"}, "--offset and --measured exclude each other"},
    {{"--fit", "points.txt", "--summary"}, "--summary and --fit exclude each other"},
    {{"--tilt", "100", "0.5", "5", "50", "2.401"}, "--tilt goes with --fit"},
    {{"--ghz", "10", "--measured", "100", "15"}, "--ghz goes with --fit"},
    {{"--fit"}, "--fit needs a value FILE"},
};

INSTANTIATE_TEST_SUITE_P(Cli, MeasureArguments, testing::ValuesIn(measureArguments));

} // namespace
} // namespace orvessa::test
