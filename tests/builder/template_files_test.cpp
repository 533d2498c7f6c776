#include "builder/dxf_writer.h"
#include "builder/file_output.h"
#include "builder/plain_number.h"
#include "builder/svg_writer.h"
#include "builder/template_drawing.h"
#include "builder/template_geometry.h"
#include "tests/builder/run_command.h"
#include "tests/builder/scratch_folder.h"
#include "tests/builder/test_dishes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <vector>

namespace {

std::string checkScript(const char *name) {
    return std::string(ORVESSA_PYTHON3) + " -B " + ORVESSA_TEMPLATE_CHECKS + "/" + name;
}

// What the reader is told about the dish, worked out apart from the writers.
std::string dishArguments(const TestDish &dish) {
    return orvessa::plainNumber(static_cast<double>(dish.rimRadiusMm())) + " " +
           orvessa::plainNumber(static_cast<double>(dish.focalLengthMm()));
}

// The width and height in pixels of a PNG, from its IHDR chunk.
std::pair<long, long> pngSize(const std::filesystem::path &png) {
    const std::string bytes = readWhole(png);
    const auto bigEndian = [&](size_t at) {
        long value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value * 256 + static_cast<unsigned char>(bytes.at(i));
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

std::string joined(const std::vector<std::string> &items) {
    std::string out;
    for (const std::string &item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

std::string jsonText(const std::string &text) {
    std::string out = "\"";
    for (const char c : text)
        out += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return out + '"';
}

// The drawing's own title, focus label and ticks, as read_drawing.py prints a file's.
std::string readingOf(const orvessa::TemplateDrawing &drawing) {
    using orvessa::plainNumber;
    std::vector<std::string> title;
    std::string label;
    for (const orvessa::DrawnText &text : drawing.texts) {
        const std::string place = "{\"text\": " + jsonText(text.text) +
                                  ", \"r\": " + plainNumber(text.start.r) +
                                  ", \"z\": " + plainNumber(text.start.z) + "}";
        if (text.part == orvessa::DrawingPart::title)
            title.push_back(place);
        else
            label = place;
    }
    std::vector<std::string> ticks;
    for (const orvessa::DrawnLine &line : drawing.lines)
        if (line.part == orvessa::DrawingPart::ticks)
            ticks.push_back("{\"r\": " + plainNumber(line.from.r) +
                            ", \"bottom\": " + plainNumber(std::min(line.from.z, line.to.z)) +
                            ", \"top\": " + plainNumber(std::max(line.from.z, line.to.z)) + "}");
    return "{\"title\": [" + joined(title) + "], \"focus_label\": " + label + ", \"ticks\": [" +
           joined(ticks) + "]}";
}

class TemplateFiles : public testing::TestWithParam<TestDish> {
  protected:
    ScratchFolder folder;
    orvessa::TemplateGeometry geometry = orvessa::makeTemplate(GetParam().design());
};

INSTANTIATE_TEST_SUITE_P(Dishes, TemplateFiles, testing::ValuesIn(testDishes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(TemplateFiles, SvgIsValidSvg11) {
    const auto svg = folder / "template.svg";
    orvessa::writeFileWhole(svg, orvessa::templateSvg(geometry));
    const Finished xmllint =
        run(std::string(ORVESSA_XMLLINT) + " --noout --nonet --valid " + svg.string());
    EXPECT_EQ(xmllint.exitCode, 0) << xmllint.output;
    EXPECT_EQ(xmllint.output, "");
}

TEST_P(TemplateFiles, SvgRendersAtItsStatedSizeInMillimetres) {
    const auto svg = folder / "template.svg";
    const std::string text = orvessa::templateSvg(geometry);
    orvessa::writeFileWhole(svg, text);
    std::smatch size;
    ASSERT_TRUE(
        std::regex_search(text, size, std::regex("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")));
    const double width = std::stod(size[1]);
    const double height = std::stod(size[2]);
    EXPECT_GE(width, 2 * geometry.rimRadiusMm);
    EXPECT_GE(height, geometry.axisTopMm - geometry.axisBottomMm);
    // At 25.4 dots per inch one pixel is one millimetre.
    const auto png = folder / "template.png";
    const Finished rsvg =
        run(std::string(ORVESSA_RSVG_CONVERT) + " --dpi-x 25.4 --dpi-y 25.4 --format png -o " +
            png.string() + " " + svg.string());
    ASSERT_EQ(rsvg.exitCode, 0) << rsvg.output;
    const auto [pixelsAcross, pixelsDown] = pngSize(png);
    EXPECT_LE(std::abs(pixelsAcross - width), 1) << pixelsAcross << " px for " << width << " mm";
    EXPECT_LE(std::abs(pixelsDown - height), 1) << pixelsDown << " px for " << height << " mm";
}

TEST_P(TemplateFiles, SvgReadBackLiesOnTheParabola) {
    const auto svg = folder / "template.svg";
    orvessa::writeFileWhole(svg, orvessa::templateSvg(geometry));
    const Finished check =
        run(checkScript("check_svg.py") + " " + svg.string() + " " + dishArguments(GetParam()));
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST_P(TemplateFiles, DxfPassesEzdxfAudit) {
    const auto dxf = folder / "template.dxf";
    orvessa::writeFileWhole(dxf, orvessa::templateDxf(geometry));
    const Finished audit = run(std::string(ORVESSA_PYTHON3) + " -m ezdxf audit " + dxf.string());
    EXPECT_EQ(audit.exitCode, 0) << audit.output;
    EXPECT_NE(audit.output.find("No errors found."), std::string::npos) << audit.output;
}

TEST_P(TemplateFiles, DxfReadBackIsInMillimetresOnTheParabola) {
    const auto dxf = folder / "template.dxf";
    orvessa::writeFileWhole(dxf, orvessa::templateDxf(geometry));
    const Finished check =
        run(checkScript("check_dxf.py") + " " + dxf.string() + " " + dishArguments(GetParam()));
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// Both files read back put the text and the ticks where the one laid-out drawing
// does; a reading a little off is told apart.
TEST_P(TemplateFiles, SvgAndDxfPlaceTheTitleLabelAndTicksWhereTheDrawingDoes) {
    const auto svg = folder / "template.svg";
    const auto dxf = folder / "template.dxf";
    const auto expected = folder / "drawing.json";
    orvessa::writeFileWhole(svg, orvessa::templateSvg(geometry));
    orvessa::writeFileWhole(dxf, orvessa::templateDxf(geometry));
    orvessa::TemplateDrawing drawing = orvessa::layOutTemplate(geometry);
    orvessa::writeFileWhole(expected, readingOf(drawing));
    const std::string compare = checkScript("same_drawing.py") + " " + expected.string() + " ";
    const Finished same = run(compare + svg.string() + " " + dxf.string());
    EXPECT_EQ(same.exitCode, 0) << same.output;

    drawing.texts.back().start.z += 0.02;
    orvessa::writeFileWhole(expected, readingOf(drawing));
    for (const auto &file : {svg, dxf}) {
        const Finished moved = run(compare + file.string());
        EXPECT_EQ(moved.exitCode, 1) << moved.output;
        EXPECT_NE(moved.output.find("title line"), std::string::npos) << moved.output;
    }
}

// Restores the C locale however the test ends.
class CommaLocale {
  public:
    CommaLocale() {
        setenv("LOCPATH", ORVESSA_LOCALES, 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    bool active() const { return active_; }

  private:
    bool active_;
};

TEST(TemplateFilesLocale, NumbersUseAPointWhateverTheLocale) {
    const auto geometry =
        orvessa::makeTemplate(orvessa::designDish("100", "0.3", "7.5", "50", "10"));
    const std::string svg = orvessa::templateSvg(geometry);
    const std::string dxf = orvessa::templateDxf(geometry);
    ASSERT_NE(svg.find("stroke-width=\"0.1\""), std::string::npos);
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "the German locale of tests/cli is missing";
    char decimal[8];
    std::snprintf(decimal, sizeof decimal, "%.1f", 0.5);
    ASSERT_STREQ(decimal, "0,5");
    EXPECT_EQ(orvessa::templateSvg(geometry), svg);
    EXPECT_EQ(orvessa::templateDxf(geometry), dxf);
}

TEST(TemplateFilesText, TitleTextIsEscapedForXml) {
    ScratchFolder folder;
    auto geometry = orvessa::makeTemplate(orvessa::designDish("50", "0.5", "5", "50", "10"));
    geometry.titleLines.push_back("a < b & \"c\" > 'd'");
    const auto svg = folder / "escaped.svg";
    orvessa::writeFileWhole(svg, orvessa::templateSvg(geometry));
    EXPECT_NE(readWhole(svg).find("a &lt; b &amp; &quot;c&quot; &gt; &apos;d&apos;"),
              std::string::npos);
    const Finished xmllint =
        run(std::string(ORVESSA_XMLLINT) + " --noout --nonet --valid " + svg.string());
    EXPECT_EQ(xmllint.exitCode, 0) << xmllint.output;
}

} // namespace
