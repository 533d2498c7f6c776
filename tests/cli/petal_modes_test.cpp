// --petals with --summary, --csv and --template through the real program.
#include "tests/cli/calc_process.h"
#include "tests/cli/text_checks.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvessa::test {
namespace {

const std::vector<std::string> worked{"120", "0.4", "10", "55", "10.368"};

std::vector<std::string> withOptions(std::vector<std::string> options,
                                     const std::vector<std::string> &texts = worked) {
    options.insert(options.end(), texts.begin(), texts.end());
    return options;
}

// The petal's lines come after every other line of the summary, which stay as they were.
TEST(PetalModes, SummaryAddsThePetalsAfterTheOthers) {
    const CalcRun plain = runCalc(withOptions({"--summary", "--feed", "q=2"}));
    const CalcRun petals = runCalc(withOptions({"--summary", "--feed", "q=2", "--petals", "12"}));
    ASSERT_EQ(petals.status, 0) << petals.err;
    EXPECT_EQ(petals.out, plain.out + "petal_count: 12\n"
                                      "petal_length_cm: 63.704\n"
                                      "petal_rim_width_cm: 31.416\n"
                                      "petal_hub_width_cm: 0.000\n"
                                      "flat_petal_gap_mm: 12.56\n"
                                      "flat_petal_rms_mm: 2.26\n"
                                      "flat_petal_loss_db: 4.19\n");
}

std::vector<std::vector<double>> csvRows(const std::string &csv) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<double> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(std::stod(field));
        rows.push_back(row);
    }
    return rows;
}

// The worked hub example, its hub read with the locale's comma.
TEST(PetalModes, CsvHasTheHubsRowThenTheListedRadii) {
    const CalcRun run =
        runCalc(withOptions({"--csv", "--petals", "16", "--hub", "15,0", "--margin", "15"},
                            {"300", "0,35", "75", "55", "1,296"}),
                {"LC_ALL=de_DE.UTF-8", "LOCPATH=" ORVESSA_LOCALES});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("\r\n")),
              "radius_cm,length_cm,half_width_cm,cut_half_width_cm");
    const std::vector<std::vector<double>> expected{
        {15, 0, 2.94524311, 4.44524311},
        {75, 61.5524468, 14.7262156, 16.2262156},
        {150, 146.909739, 29.4524311, 30.9524311},
    };
    const std::vector<std::vector<double>> rows = csvRows(run.out);
    ASSERT_EQ(rows.size(), expected.size()) << run.out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(rows[i][j], expected[i][j], 1e-6) << i << ", " << j;
}

TEST(PetalModes, FlatCsvIsTheFlatPattern) {
    const CalcRun run = runCalc(withOptions({"--csv", "--petals", "12", "--flat"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::vector<double>> rows = csvRows(run.out);
    ASSERT_EQ(rows.size(), 7U);
    EXPECT_NEAR(rows[3][1], 29.4756266, 1e-7);
    EXPECT_NEAR(rows[6][1], 61.7773437, 1e-7);
    EXPECT_NEAR(rows[6][2], 15.5291427, 1e-7);
}

// Every length the double nearest its exact value from the pattern's doubles, every
// width as they give it, as mpmath works them out apart from the program: the same
// numbers on every machine and in the page.
struct ExactPetal {
    std::vector<std::string> options;
    std::vector<std::string> checked; // the checker's arguments after the file
};

TEST(PetalModes, CsvHoldsTheDoublesNearestTheExactFigures) {
    const ExactPetal petals[] = {
        {{"--petals", "12"}, {"120", "0.4", "12", "0", "0", "gore"}},
        {{"--petals", "16", "--hub", "15", "--margin", "15", "--flat"},
         {"300", "0.35", "16", "15", "15", "flat"}},
        {{"--petals", "72", "--hub", "2", "--margin", "3"}, {"100", "0.3", "72", "2", "3", "gore"}},
        {{"--petals", "3", "--hub", "20", "--margin", "8", "--flat"},
         {"200", "0.5", "3", "20", "8", "flat"}},
    };
    for (const ExactPetal &petal : petals) {
        std::vector<std::string> options{"--csv"};
        options.insert(options.end(), petal.options.begin(), petal.options.end());
        const CalcRun run =
            runCalc(withOptions(options, {petal.checked[0], petal.checked[1], "7", "55", "10"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string path = writeTemporary(run.out);
        std::vector<std::string> arguments{ORVESSA_PETAL_CSV_CHECK, path};
        arguments.insert(arguments.end(), petal.checked.begin(), petal.checked.end());
        const CalcRun check = runProgram("/usr/bin/python3", arguments, {}, Stdout::captured);
        std::remove(path.c_str());
        EXPECT_EQ(check.status, 0) << petal.checked[2] << "\n" << check.out << check.err;
    }
}

struct PetalRefusal {
    const char *name;
    std::vector<std::string> options;
    int status;
    const char *named; // in the one line on standard error
};

void PrintTo(const PetalRefusal &refusal, std::ostream *out) {
    *out << refusal.name;
}

const PetalRefusal petalRefusals[] = {
    {"two_petals", {"--csv", "--petals", "2"}, 1, "--petals"},
    {"too_many", {"--summary", "--petals", "361"}, 1, "--petals"},
    {"hub_at_rim", {"--csv", "--petals", "12", "--hub", "60"}, 1, "--hub"},
    {"negative_hub", {"--csv", "--petals", "12", "--hub", "-1"}, 1, "--hub"},
    {"negative_margin", {"--summary", "--petals", "12", "--margin", "-0.5"}, 1, "--margin"},
    {"fraction_of_petals", {"--csv", "--petals", "12.5"}, 2, "--petals"},
    {"hub_no_number", {"--csv", "--petals", "12", "--hub", "x"}, 2, "--hub"},
    {"hub_alone", {"--csv", "--hub", "5"}, 2, "--hub"},
    {"flat_alone", {"--summary", "--flat"}, 2, "--flat"},
    {"profile_mode", {"--petals", "12"}, 2, "--petals"},
    {"feed_curve", {"--feed-curve", "--petals", "12"}, 2, "--petals"},
};

class PetalRefusals : public testing::TestWithParam<PetalRefusal> {};

INSTANTIATE_TEST_SUITE_P(Options, PetalRefusals, testing::ValuesIn(petalRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(PetalRefusals, NameTheOptionAndPrintNothing) {
    const CalcRun run = runCalc(withOptions(GetParam().options));
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
}

// The workbook is the file for a spreadsheet in a comma locale: the same doubles as the
// CSV, which such a spreadsheet misreads, read back with openpyxl.
TEST(PetalModes, TemplateWritesThePetalAndItsWorkbook) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("petal-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const CalcRun svg =
        runCalc(withOptions({"--template", (folder / "petal.svg").string(), "--petals", "12"}));
    EXPECT_EQ(svg.status, 0) << svg.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "petal.svg"));

    const std::vector<std::string> petals{"--petals", "16", "--hub", "15,0", "--margin", "15"};
    const std::vector<std::string> dish{"300", "0,35", "75", "55", "1,296"};
    const std::vector<std::string> german{"LC_ALL=de_DE.UTF-8", "LOCPATH=" ORVESSA_LOCALES};
    std::vector<std::string> csvOptions{"--csv"};
    csvOptions.insert(csvOptions.end(), petals.begin(), petals.end());
    std::vector<std::string> xlsxOptions{"--template", (folder / "petal.xlsx").string()};
    xlsxOptions.insert(xlsxOptions.end(), petals.begin(), petals.end());
    const CalcRun csv = runCalc(withOptions(csvOptions, dish), german);
    const CalcRun xlsx = runCalc(withOptions(xlsxOptions, dish), german);
    ASSERT_EQ(xlsx.status, 0) << xlsx.err;
    EXPECT_EQ(xlsx.out + xlsx.err, "");

    std::ofstream(folder / "petal.csv", std::ios::binary) << csv.out;
    const CalcRun fromCsv =
        runProgram("/usr/bin/python3", {ORVESSA_CSV_READER, (folder / "petal.csv").string()}, {},
                   Stdout::captured);
    const CalcRun fromXlsx = runProgram(
        "/usr/bin/python3", {ORVESSA_XLSX_READER, "table", (folder / "petal.xlsx").string()}, {},
        Stdout::captured);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(fromXlsx.status, 0) << fromXlsx.err;
    const std::vector<std::string> csvRows = split(fromCsv.out, '\n');
    const std::vector<std::string> xlsxRows = split(fromXlsx.out, '\n');
    ASSERT_EQ(csvRows.size(), 4U) << fromCsv.out;
    ASSERT_EQ(xlsxRows.size(), csvRows.size() + 1);
    EXPECT_EQ(xlsxRows[0], "radius (cm)\tlength (cm)\thalf width (cm)\tcut half width (cm)");
    for (std::size_t row = 1; row < csvRows.size(); ++row)
        EXPECT_EQ(xlsxRows[row], csvRows[row]) << "row " << row;
}

} // namespace
} // namespace orvessa::test
