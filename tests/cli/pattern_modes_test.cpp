// --pattern and --pattern-curve through the real program, against the worked examples
// builders quote and read back as a spreadsheet would.
#include "tests/cli/spreadsheet_rows.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace orvessa::test {
namespace {

const std::vector<std::string> germanLocale{"LC_ALL=de_DE.UTF-8", "LOCPATH=" ORVESSA_LOCALES};
const std::vector<std::string> workedDish{"120", "0.4", "10", "55", "10.368"};
// The best feed of F/D 0.4, as --summary --feed names it.
const std::string bestFeed = "q=2.1059";

std::vector<std::string> arguments(std::vector<std::string> options,
                                   const std::vector<std::string> &texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    return options;
}

const std::vector<std::string> patternKeys{
    "pattern_gain_dbi",   "pattern_efficiency_pct", "blockage_loss_db",
    "defocus_loss_db",    "ruze_loss_db",           "bw3_deg",
    "bw10_deg",           "first_null_deg",         "first_sidelobe_db",
    "first_sidelobe_deg", "focus_tolerance_mm",     "beam_deviation_factor"};

// The figures of a --pattern run, after checking its keys, their order and decimals.
std::map<std::string, double> patternFigures(const CalcRun &run) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = split(run.out, '\n');
    EXPECT_EQ(lines.size(), patternKeys.size()) << run.out;
    std::map<std::string, double> figures;
    for (std::size_t i = 0; i < std::min(lines.size(), patternKeys.size()); ++i) {
        const std::string &key = patternKeys[i];
        EXPECT_EQ(lines[i].rfind(key + ": ", 0), 0u) << lines[i];
        const std::string value = lines[i].substr(key.size() + 2);
        const int decimals = key.ends_with("_deg")            ? 3
                             : key.ends_with("_mm")           ? 1
                             : key == "beam_deviation_factor" ? 3
                                                              : 2;
        EXPECT_EQ(value.size() - value.find('.') - 1, static_cast<std::size_t>(decimals))
            << lines[i];
        figures[key] = std::strtod(value.c_str(), nullptr);
    }
    return figures;
}

std::map<std::string, double> runPattern(const std::vector<std::string> &options,
                                         const std::vector<std::string> &texts = workedDish) {
    std::vector<std::string> all{"--pattern", "--feed", bestFeed};
    all.insert(all.end(), options.begin(), options.end());
    return patternFigures(runCalc(arguments(all, texts)));
}

// 1.2 m, F/D 0.4, 10.368 GHz, the best feed: the figures worked apart from Orvessa (at
// c = 299792458 m/s, where Orvessa's wavelength is 0.3 m / GHz: angles differ by 0.07 %).
TEST(Pattern, GivesTheWorkedExample) {
    std::map<std::string, double> f = runPattern({});
    EXPECT_NEAR(f["pattern_gain_dbi"], 41.48, 0.005);
    EXPECT_NEAR(f["pattern_efficiency_pct"], 82.74, 0.005);
    EXPECT_EQ(f["blockage_loss_db"], 0);
    EXPECT_EQ(f["defocus_loss_db"], 0);
    EXPECT_EQ(f["ruze_loss_db"], 0);
    EXPECT_NEAR(f["bw3_deg"], 1.593 * 1.0007, 0.0015);
    EXPECT_NEAR(f["bw10_deg"], 2.737 * 1.0007, 0.0015);
    EXPECT_NEAR(f["first_null_deg"], 2.037 * 1.0007, 0.003);
    EXPECT_NEAR(f["first_sidelobe_db"], -24.66, 0.015);
    EXPECT_NEAR(f["first_sidelobe_deg"], 2.517 * 1.0007, 0.0015);
    // 0.15 wavelength; the beam deviation factor of Lo's formula, 0.820.
    EXPECT_NEAR(f["focus_tolerance_mm"], 0.152 * 300 / 10.368, 0.1);
    EXPECT_NEAR(f["beam_deviation_factor"], 0.818, 0.003);
}

TEST(Pattern, PricesTheFeedOffTheFocusItsBlockageAndTheSurface) {
    const std::map<std::string, double> plain = runPattern({});
    std::map<std::string, double> defocused = runPattern({"--defocus", "10"});
    EXPECT_NEAR(defocused["defocus_loss_db"], 0.53, 0.005);
    std::map<std::string, double> blocked = runPattern({"--blockage", "18"});
    EXPECT_NEAR(blocked["blockage_loss_db"], 0.337, 0.005);
    EXPECT_NEAR(blocked["first_sidelobe_db"], -20.3, 0.05);
    // Ruze: 685.81 (1 mm / 28.935 mm)² dB.
    std::map<std::string, double> rough = runPattern({"--rms", "1"});
    EXPECT_NEAR(rough["ruze_loss_db"], 685.81 / std::pow(300 / 10.368, 2), 0.005);
    // A loss of the gain, the beam's shape kept.
    EXPECT_EQ(rough["bw3_deg"], plain.at("bw3_deg"));
    for (auto &[run, loss] :
         {std::pair{&defocused, "defocus_loss_db"}, std::pair{&blocked, "blockage_loss_db"},
          std::pair{&rough, "ruze_loss_db"}}) {
        EXPECT_NEAR((*run)["pattern_gain_dbi"], plain.at("pattern_gain_dbi") - (*run)[loss], 0.011)
            << loss;
        EXPECT_NEAR(10 * std::log10((*run)["pattern_efficiency_pct"] / 100) + (*run)[loss],
                    10 * std::log10(plain.at("pattern_efficiency_pct") / 100), 0.006)
            << loss;
    }
    // A 3 m dish at 1296 MHz: a VE4MA feed 42.6 cm across and 4 struts 25 mm wide.
    const std::vector<std::string> big{"300", "0.4", "10", "55", "1.296"};
    EXPECT_NEAR(runPattern({"--blockage", "42.6"}, big)["blockage_loss_db"], 0.30, 0.005);
    EXPECT_NEAR(runPattern({"--blockage", "42.6", "--struts", "4,25"}, big)["blockage_loss_db"],
                0.49, 0.005);
}

TEST(Pattern, ReadsItsLengthsWithTheLocalesSeparator) {
    const std::vector<std::string> dish{"60", "0.4", "10", "55", "2.4"};
    const CalcRun dot = runCalc(arguments({"--pattern", "--feed", "q=2.1059", "--blockage", "9.2",
                                           "--struts", "3,12.5", "--defocus", "-4.5"},
                                          dish));
    const CalcRun comma = runCalc(arguments({"--pattern", "--feed", "q=2,1059", "--blockage", "9,2",
                                             "--struts", "3,12,5", "--defocus", "-4,5"},
                                            {"60", "0,4", "10", "55", "2,4"}),
                                  germanLocale);
    ASSERT_EQ(dot.status, 0) << dot.err;
    EXPECT_EQ(comma.out, dot.out);
    EXPECT_EQ(comma.status, 0) << comma.err;
    // The feed toward the dish costs what it costs away from it.
    const CalcRun away = runCalc(arguments({"--pattern", "--feed", "q=2.1059", "--blockage", "9.2",
                                            "--struts", "3,12.5", "--defocus", "4.5"},
                                           dish));
    EXPECT_EQ(away.out, dot.out);
}

TEST(PatternCurve, IsThePatternFromTheAxisPastTheThirdSidelobe) {
    std::map<std::string, double> f = runPattern({"--blockage", "10"});
    const CalcRun run =
        runCalc(arguments({"--pattern-curve", "--feed", bestFeed, "--blockage", "10"}, workedDish));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(everyLineEndsInCrLf(run.out));
    const std::vector<std::string> rows = spreadsheetRows(run.out);
    ASSERT_GT(rows.size(), 100u);
    EXPECT_EQ(rows[0], "angle_deg\trelative_db\tgain_dbi");
    std::vector<double> angles, levels;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> fields = split(rows[i], '\t');
        ASSERT_EQ(fields.size(), 3u) << rows[i];
        angles.push_back(std::strtod(fields[0].c_str(), nullptr));
        levels.push_back(std::strtod(fields[1].c_str(), nullptr));
        EXPECT_NEAR(std::strtod(fields[2].c_str(), nullptr) - levels.back(), f["pattern_gain_dbi"],
                    0.005)
            << rows[i];
        // Every 0.02°, a fiftieth of the 1.58° beam rounded down to 1, 2 or 5.
        EXPECT_NEAR(angles.back(), 0.02 * (i - 1), 1e-12) << rows[i];
    }
    EXPECT_EQ(levels[0], 0);
    // Its extremes are the summary's, the -3 dB point where the summary has it.
    std::vector<std::size_t> minima, maxima;
    for (std::size_t i = 1; i + 1 < levels.size(); ++i) {
        if (levels[i] < levels[i - 1] && levels[i] <= levels[i + 1])
            minima.push_back(i);
        if (levels[i] > levels[i - 1] && levels[i] >= levels[i + 1])
            maxima.push_back(i);
    }
    ASSERT_GE(minima.size(), 3u);
    ASSERT_EQ(maxima.size(), 3u) << "the curve ends just past the third sidelobe";
    EXPECT_LT(levels.back(), levels[maxima.back()] - 10) << "and ends in the null after it";
    EXPECT_NEAR(angles[minima[0]], f["first_null_deg"], 0.011);
    EXPECT_NEAR(angles[maxima[0]], f["first_sidelobe_deg"], 0.011);
    EXPECT_NEAR(levels[maxima[0]], f["first_sidelobe_db"], 0.05);
    const std::size_t below =
        std::find_if(levels.begin(), levels.end(), [](double level) { return level < -3.0103; }) -
        levels.begin();
    EXPECT_LE(angles[below - 1], f["bw3_deg"] / 2);
    EXPECT_GE(angles[below], f["bw3_deg"] / 2);
}

struct PatternRefusal {
    std::vector<std::string> options;
    std::vector<std::string> texts;
    int status;
    std::string message; // the first line on standard error
};

void PrintTo(const PatternRefusal &c, std::ostream *out) {
    for (const std::string &option : c.options)
        *out << option << ' ';
}

const PatternRefusal patternRefusals[] = {
    {{"--pattern"}, workedDish, 2, "orvessa-calc: --pattern needs --feed"},
    {{"--pattern-curve", "--blockage", "3"},
     workedDish,
     2,
     "orvessa-calc: --pattern-curve needs --feed"},
    {{"--summary", "--feed", "q=2", "--blockage", "3"},
     workedDish,
     2,
     "orvessa-calc: --blockage goes with --pattern or --pattern-curve"},
    {{"--csv", "--rms", "1"},
     workedDish,
     2,
     "orvessa-calc: --rms goes with --pattern or --pattern-curve"},
    {{"--pattern", "--feed", "q=2", "--struts", "3"},
     workedDish,
     2,
     "orvessa-calc: --struts takes N,WIDTH_MM, not 3"},
    {{"--pattern", "--feed", "q=2", "--struts", "3.5,10"},
     workedDish,
     2,
     "orvessa-calc: --struts takes N,WIDTH_MM, not 3.5,10"},
    {{"--pattern", "--feed", "q=2", "--defocus", "near"},
     workedDish,
     2,
     "orvessa-calc: --defocus takes a number, not near"},
    {{"--pattern", "--feed", "q=0"},
     workedDish,
     2,
     "orvessa-calc: --feed 'q=0': 給電の qは正の数でなければなりません (--feed は "
     "q=Q、bw10=DEG、bw3=DEG "
     "のいずれか)"},
    {{"--pattern", "--feed", "q=2", "--petals", "12"},
     workedDish,
     2,
     "orvessa-calc: --petals goes with --csv, --summary or --template"},
    {{"--pattern", "--feed", "q=2", "--blockage", "120"},
     workedDish,
     1,
     "ENotPhysical: ブロッキングの直径 (--blockage) は 0 以上で皿の直径未満でなければなりません"},
    {{"--pattern", "--feed", "q=2", "--blockage", "-1"},
     workedDish,
     1,
     "ENotPhysical: ブロッキングの直径 (--blockage) は 0 以上で皿の直径未満でなければなりません"},
    {{"--pattern", "--feed", "q=2", "--struts", "0,10"},
     workedDish,
     1,
     "ENotPhysical: 支柱の数 (--struts) は 1 から 36 まででなければなりません"},
    {{"--pattern", "--feed", "q=2", "--struts", "4,0"},
     workedDish,
     1,
     "ENotPhysical: 支柱の幅 (--struts) は正の数で、合わせて縁の周の長さ未満でなければなりません"},
    {{"--pattern", "--feed", "q=2", "--struts", "4,1000"},
     workedDish,
     1,
     "ENotPhysical: 支柱の幅 (--struts) は正の数で、合わせて縁の周の長さ未満でなければなりません"},
    {{"--pattern", "--feed", "q=2", "--defocus", "60"},
     workedDish,
     1,
     "ENotPhysical: 焦点からのずれ (--defocus) は縁での光路差が 1 波長以下でなければなりません"},
    {{"--pattern", "--feed", "q=2", "--rms", "-0.1"},
     workedDish,
     1,
     "ENotPhysical: 鏡面の誤差 (--rms) は 0 以上で波長の 1/4 未満でなければなりません"},
    {{"--pattern", "--feed", "q=2", "--rms", "7.3"},
     workedDish,
     1,
     "ENotPhysical: 鏡面の誤差 (--rms) は 0 以上で波長の 1/4 未満でなければなりません"},
    {{"--pattern", "--feed", "q=2"},
     {"100", "0.25", "5", "50", "2.4"},
     1,
     "ENotPhysical: 縁の半角は 90° 未満でなければなりません: F/D 0.25 "
     "以下では焦点が皿の内側か縁の面"
     "にあり、皿を向いた給電では縁まで照らせません"},
    {{"--pattern", "--feed", "q=2"},
     {"60", "0.4", "10", "55", "0.5"},
     1,
     "ENotPhysical: 放射パターンの主ビームと第 1 サイドローブが 90° 以内に見分けられません: "
     "皿が波長に比べて小さすぎるか、影 (--blockage, --struts) か焦点からのずれ (--defocus) "
     "が大きすぎます"},
    {{"--pattern", "--feed", "q=2", "--struts", "36,80"},
     {"100", "0.4", "5", "50", "10"},
     1,
     "ENotPhysical: 給電と支柱の影 (--blockage, --struts) は開口の一部でなければなりません"},
    {{"--pattern-curve", "--feed", "q=2"},
     {"60", "0.4", "10", "0", "10"},
     1,
     "ENotPhysical: 効率(%)は正の数でなければなりません"},
};

class PatternRefusals : public testing::TestWithParam<PatternRefusal> {};

TEST_P(PatternRefusals, NameTheOptionAndPrintNothing) {
    const PatternRefusal &c = GetParam();
    const CalcRun run = runCalc(arguments(c.options, c.texts));
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = split(run.err, '\n');
    ASSERT_EQ(lines.size(), c.status == 2 ? 2u : 1u) << run.err;
    EXPECT_EQ(lines[0], c.message);
}

INSTANTIATE_TEST_SUITE_P(Cli, PatternRefusals, testing::ValuesIn(patternRefusals));

} // namespace
} // namespace orvessa::test
