// The workbook read back with openpyxl, against the CSV read back with Python's csv.
#include "builder/file_output.h"
#include "builder/petal_csv.h"
#include "builder/petal_xlsx.h"
#include "builder/point_columns.h"
#include "builder/profile_csv.h"
#include "builder/profile_xlsx.h"
#include "tests/builder/scratch_folder.h"
#include "tests/builder/test_dishes.h"
#include "tests/cli/text_checks.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace {

std::string readerOutput(const std::string &arguments) {
    const std::string command = std::string(ORVESSA_PYTHON3) + " -B " + arguments + " 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "popen failed";
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    return output;
}

std::string workbookFile(const ScratchFolder &folder, const orvessa::DishDesign &design,
                         const std::string &name) {
    const auto path = folder / name;
    orvessa::writeFileWhole(path, orvessa::profileXlsx(design));
    return path.string();
}

std::string tableOf(const std::string &workbook) {
    return readerOutput(std::string(ORVESSA_TEMPLATE_CHECKS) + "/read_xlsx.py table " + workbook);
}

std::string partsOf(const std::string &workbook) {
    return readerOutput(std::string(ORVESSA_TEMPLATE_CHECKS) + "/read_xlsx.py parts " + workbook);
}

// Significant digits of a number's shortest text.
std::size_t digitsOf(const std::string &text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
}

class ProfileXlsx : public testing::TestWithParam<TestDish> {};

TEST_P(ProfileXlsx, HoldsTheCsvsNumbersAsNumberCellsUnderAHeaderWithUnits) {
    const ScratchFolder folder;
    const orvessa::DishDesign design = GetParam().design();
    std::ostringstream csv;
    orvessa::writeProfileCsv(csv, design);
    writeDirectly(folder / "table.csv", csv.str());
    const std::vector<std::string> fromCsv = orvessa::test::split(
        readerOutput(std::string(ORVESSA_CSV_READER) + " " + (folder / "table.csv").string()),
        '\n');
    const std::vector<std::string> fromXlsx =
        orvessa::test::split(tableOf(workbookFile(folder, design, "t.xlsx")), '\n');

    ASSERT_EQ(fromXlsx.size(), fromCsv.size() + 1);
    EXPECT_EQ(fromXlsx[0], "radius (cm)\tdepth (cm)\tdepth below rim (cm)\tslope (deg)\t"
                           "focus angle (deg)\tdistance to focus (cm)\tarc length (cm)");
    for (std::size_t row = 1; row < fromCsv.size(); ++row)
        ASSERT_EQ(fromXlsx[row], fromCsv[row]) << "row " << row;
    EXPECT_EQ(fromXlsx.back(), "frozen at A2");
}

INSTANTIATE_TEST_SUITE_P(Dishes, ProfileXlsx, testing::ValuesIn(testDishes),
                         [](const auto &info) { return std::string(info.param.name); });

// libxlsxwriter's own cells carry sixteen digits; these need the seventeenth.
TEST(ProfileXlsxDigits, TheTestDishesNeedSeventeen) {
    std::ostringstream csv;
    orvessa::writeProfileCsv(csv, testDishes[1].design());
    std::size_t most = 0;
    std::istringstream rows(csv.str());
    for (std::string field; std::getline(rows, field, ',');)
        most = std::max(most, digitsOf(field.substr(0, field.find('\r'))));
    EXPECT_EQ(most, 17u);
}

TEST(ProfileXlsxLocale, IsTheSameUnderACommaLocale) {
    const ScratchFolder folder;
    const orvessa::DishDesign design = testDishes[1].design();
    const std::string plain = partsOf(workbookFile(folder, design, "c.xlsx"));
    setenv("LOCPATH", ORVESSA_LOCALES, 1);
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::string underComma = workbookFile(folder, design, "de.xlsx");
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    ASSERT_TRUE(german) << "the German locale of tests/cli is missing";
    EXPECT_EQ(partsOf(underComma), plain);
}

// The petal's table, read back as the profile's is, against its CSV.
struct PetalTable {
    const char *name;
    orvessa::PetalRequest request;
};

void PrintTo(const PetalTable &table, std::ostream *out) {
    *out << table.name;
}

class PetalXlsx : public testing::TestWithParam<PetalTable> {};

TEST_P(PetalXlsx, HoldsThePetalCsvsNumbersUnderAHeaderWithUnits) {
    const ScratchFolder folder;
    const orvessa::DishDesign design = testDishes[3].design();
    std::ostringstream csv;
    orvessa::writePetalCsv(csv, design, GetParam().request);
    writeDirectly(folder / "petal.csv", csv.str());
    const auto workbook = folder / "petal.xlsx";
    orvessa::writeFileWhole(workbook, orvessa::petalXlsx(design, GetParam().request));
    const std::vector<std::string> fromCsv = orvessa::test::split(
        readerOutput(std::string(ORVESSA_CSV_READER) + " " + (folder / "petal.csv").string()),
        '\n');
    const std::vector<std::string> fromXlsx =
        orvessa::test::split(tableOf(workbook.string()), '\n');

    ASSERT_EQ(fromXlsx.size(), fromCsv.size() + 1);
    EXPECT_EQ(fromXlsx[0], "radius (cm)\tlength (cm)\thalf width (cm)\tcut half width (cm)");
    for (std::size_t row = 1; row < fromCsv.size(); ++row)
        ASSERT_EQ(fromXlsx[row], fromCsv[row]) << "row " << row;
    EXPECT_EQ(fromXlsx.back(), "frozen at A2");
}

INSTANTIATE_TEST_SUITE_P(Petals, PetalXlsx,
                         testing::Values(PetalTable{"gore", {12, 0, 0, orvessa::PetalShape::gore}},
                                         PetalTable{"flat_hub_margin",
                                                    {16, 15, 15, orvessa::PetalShape::flat}}),
                         [](const auto &info) { return std::string(info.param.name); });

// What a spreadsheet shows beside the numbers: the design it is of, who wrote it, each
// column's figures to 0.01 mm or 0.01 degree, one page wide with the header row and
// the title on every page.
TEST(TableXlsx, NamesItsDesignAndOrvessaAndShowsWhatTheFiguresMean) {
    const ScratchFolder folder;
    orvessa::setDecimalSeparator(".");
    const orvessa::DishDesign design = orvessa::designDish("120", "0.4", "10", "55", "10.368");
    const auto profile = folder / "profile.xlsx";
    const auto petal = folder / "petal.xlsx";
    orvessa::writeFileWhole(profile, orvessa::profileXlsx(design));
    orvessa::writeFileWhole(petal,
                            orvessa::petalXlsx(design, {12, 5, 10, orvessa::PetalShape::flat}));
    const auto looksOf = [](const std::filesystem::path &workbook) {
        return readerOutput(std::string(ORVESSA_TEMPLATE_CHECKS) + "/read_xlsx.py looks " +
                            workbook.string());
    };
    const std::string profileTitle = "Dish profile: D 120 cm, F/D 0.4, step 10 cm, 10.368 GHz";
    EXPECT_EQ(looksOf(profile), "title: " + profileTitle +
                                    "\napplication: Orvessa\n"
                                    "formats: 0.000 0.000 0.000 0.00 0.00 0.000 0.000\n"
                                    "pages: 1 wide, 0 tall\nrepeated: $1:$1\nheader: " +
                                    profileTitle + "\n");
    const std::string petalTitle = "Petal table: D 120 cm, F/D 0.4, step 10 cm, 10.368 GHz, 12 "
                                   "flat petals, hub 5 cm, margin 10 mm";
    EXPECT_EQ(looksOf(petal), "title: " + petalTitle +
                                  "\napplication: Orvessa\nformats: 0.000 0.000 0.000 0.000\n"
                                  "pages: 1 wide, 0 tall\nrepeated: $1:$1\nheader: " +
                                  petalTitle + "\n");
}

TEST(ColumnHeading, PutsTheUnitInBrackets) {
    EXPECT_EQ(orvessa::columnHeading("depth_below_rim_cm"), "depth below rim (cm)");
    EXPECT_EQ(orvessa::columnHeading("slope_deg"), "slope (deg)");
}

} // namespace
