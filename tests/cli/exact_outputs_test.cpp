// The summary, the CSV and the SVG and DXF templates of the dishes in
// tests/cli/exact/dishes.txt, byte for byte as expected on every machine. The
// expected summaries and CSVs were made from the exact values by
// tests/cli/exact/make_expected.py (mpmath and exact fractions, apart from the
// program); the SVG and DXF files by the program, once its summary and CSV matched
// them, with `make_expected.py --templates build/release/cli/orvessa-calc`; the petals
// of tests/cli/exact/petals.txt likewise, their CSV, SVG and DXF by the program once
// its figures matched those worked out apart (check_petal_csv.py, check_petal.py).
#include "tests/builder/scratch_folder.h"
#include "tests/cli/calc_process.h"

#include <sstream>

namespace orvessa::test {
namespace {

const std::filesystem::path expectedFolder = ORVESSA_EXACT_OUTPUTS;

struct ExactDish {
    std::string name;
    std::vector<std::string> texts;
};

void PrintTo(const ExactDish &dish, std::ostream *out) {
    *out << dish.name;
}

std::vector<ExactDish> exactDishes() {
    std::vector<ExactDish> dishes;
    std::istringstream lines(readWhole(expectedFolder / "dishes.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ExactDish dish;
        fields >> dish.name;
        for (std::string text; fields >> text;)
            dish.texts.push_back(text);
        dishes.push_back(dish);
    }
    return dishes;
}

class ExactOutputs : public testing::TestWithParam<ExactDish> {
  protected:
    std::string expected(const std::string &type) const {
        return readWhole(expectedFolder / (GetParam().name + "." + type));
    }
    std::vector<std::string> withOptions(std::vector<std::string> options) const {
        options.insert(options.end(), GetParam().texts.begin(), GetParam().texts.end());
        return options;
    }
};

TEST_P(ExactOutputs, PrintTheExpectedBytes) {
    for (const std::string mode : {"summary", "csv"}) {
        const CalcRun run = runCalc(withOptions({"--" + mode}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected(mode)) << mode;
    }
}

TEST_P(ExactOutputs, DrawTheExpectedTemplates) {
    const ScratchFolder folder;
    for (const std::string type : {"svg", "dxf"}) {
        const std::filesystem::path file = folder / ("template." + type);
        const CalcRun run = runCalc(withOptions({"--template", file.string()}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(readWhole(file), expected(type)) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, ExactOutputs, testing::ValuesIn(exactDishes()),
                         [](const auto &info) { return info.param.name; });

// A line of petals.txt: "name | options | texts".
struct ExactPetal {
    std::string name;
    std::vector<std::string> arguments; // the options, then the texts
};

void PrintTo(const ExactPetal &petal, std::ostream *out) {
    *out << petal.name;
}

std::vector<std::string> words(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> found;
    for (std::string word; in >> word;)
        found.push_back(word);
    return found;
}

std::vector<ExactPetal> exactPetals() {
    std::vector<ExactPetal> petals;
    std::istringstream lines(readWhole(expectedFolder / "petals.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t first = line.find('|');
        const std::size_t second = line.find('|', first + 1);
        ExactPetal petal{words(line.substr(0, first)).at(0),
                         words(line.substr(first + 1, second - first - 1))};
        const std::vector<std::string> texts = words(line.substr(second + 1));
        petal.arguments.insert(petal.arguments.end(), texts.begin(), texts.end());
        petals.push_back(petal);
    }
    return petals;
}

class ExactPetals : public testing::TestWithParam<ExactPetal> {};

TEST_P(ExactPetals, WriteTheExpectedTableAndDrawings) {
    const auto expected = [&](const std::string &type) {
        return readWhole(expectedFolder / (GetParam().name + ".petal." + type));
    };
    std::vector<std::string> csv{"--csv"};
    csv.insert(csv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CalcRun run = runCalc(csv);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected("csv"));
    const ScratchFolder folder;
    for (const std::string type : {"svg", "dxf"}) {
        const std::filesystem::path file = folder / ("petal." + type);
        std::vector<std::string> drawing{"--template", file.string()};
        drawing.insert(drawing.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        const CalcRun written = runCalc(drawing);
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(readWhole(file), expected(type)) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, ExactPetals, testing::ValuesIn(exactPetals()),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace orvessa::test
