#include "builder/dxf_writer.h"
#include "builder/file_output.h"
#include "builder/petal_drawing.h"
#include "builder/plain_number.h"
#include "builder/svg_writer.h"
#include "calc/decimal_separator.h"
#include "tests/builder/run_command.h"
#include "tests/builder/scratch_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using orvessa::DrawingPart;
using orvessa::PetalShape;

struct PetalCase {
    const char *name;
    const char *diameter; // cm
    const char *focalRatio;
    orvessa::PetalRequest request;

    orvessa::DishDesign design() const {
        orvessa::setDecimalSeparator(".");
        return orvessa::designDish(diameter, focalRatio, "10", "50", "10");
    }
    // Worked out here from the texts, apart from the code under test, in mm.
    double rim() const { return std::stod(diameter) * 5; }
    double focal() const { return std::stod(diameter) * std::stod(focalRatio) * 10; }
    double hub() const { return request.hubRadiusCm * 10; }
    double half() const { return std::numbers::pi / request.count; }
    bool flat() const { return request.shape == PetalShape::flat; }
    double g() const { return flat() ? focal() * std::cos(half()) * std::cos(half()) : focal(); }
    double meridian(double rho) const {
        const double u = rho / (2 * g());
        return rho / 2 * std::sqrt(1 + u * u) + g() * std::asinh(u);
    }
    double squeeze() const { return flat() ? std::cos(half()) : 1; }
    double lengthOf(double rho) const { return meridian(rho) - meridian(hub() * squeeze()); }
    double petalLength() const { return lengthOf(rim() * squeeze()); }
    // What check_petal.py takes after the file.
    std::string checkArguments() const {
        using orvessa::plainNumber;
        return plainNumber(rim()) + " " + plainNumber(focal()) + " " +
               std::to_string(request.count) + " " + plainNumber(hub()) + " " +
               plainNumber(request.marginMm) + " " + (flat() ? "flat" : "gore");
    }
};

const PetalCase petalCases[] = {
    {"worked_gore", "120", "0.4", {12, 0, 0, PetalShape::gore}},
    {"worked_flat_margin", "120", "0.4", {12, 0, 15, PetalShape::flat}},
    {"gore_hub_margin", "300", "0.35", {16, 15, 15, PetalShape::gore}},
    {"flat_hub", "300", "0.35", {16, 15, 0, PetalShape::flat}},
    {"flat_hub_margin_three", "200", "0.5", {3, 20, 8, PetalShape::flat}},
    {"deep_many", "100", "0.2", {72, 2, 3, PetalShape::gore}},
    {"small", "10", "0.4", {6, 0, 1, PetalShape::flat}},
};

void PrintTo(const PetalCase &c, std::ostream *out) {
    *out << c.name;
}

class PetalDrawing : public testing::TestWithParam<PetalCase> {
  protected:
    orvessa::TemplateDrawing drawing =
        orvessa::layOutPetal(GetParam().design(), GetParam().request);
    ScratchFolder folder;
};

INSTANTIATE_TEST_SUITE_P(Petals, PetalDrawing, testing::ValuesIn(petalCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The pages cull each polyline by the run across their window.
TEST_P(PetalDrawing, EveryPolylineRunsLeftToRight) {
    for (const orvessa::DrawnPolyline &polyline : drawing.polylines)
        for (std::size_t i = 1; i < polyline.points.size(); ++i)
            ASSERT_LE(polyline.points[i - 1].r, polyline.points[i].r);
}

// How far the chord's middle lies from the curve (x(y), y) between its ends, the
// curve sampled finely.
template <typename Curve>
double strayOfChord(orvessa::PlanePoint from, orvessa::PlanePoint to, Curve x) {
    const double r = (from.r + to.r) / 2;
    const double z = (from.z + to.z) / 2;
    double nearest = INFINITY;
    const int samples = 400;
    for (int k = 0; k <= samples; ++k) {
        const double y = from.z + (to.z - from.z) * k / samples;
        nearest = std::min(nearest, std::hypot(x(y) - r, y - z));
    }
    return nearest;
}

// Where the flat petal's cylinder meets the hub's circle: at |y| across, the centre
// line has reached X = sqrt(hub^2 - y^2). A gore's lies across it at its start.
TEST_P(PetalDrawing, HubArcLiesOnTheHubsCircleAndMeetsTheEdges) {
    const PetalCase &c = GetParam();
    int arcs = 0;
    for (const orvessa::DrawnPolyline &polyline : drawing.polylines) {
        if (polyline.part != DrawingPart::hubArc)
            continue;
        ++arcs;
        const double edge = c.flat() ? c.hub() * std::sin(c.half()) : c.hub() * c.half();
        EXPECT_NEAR(polyline.points.front().r, 0, 1e-9);
        EXPECT_NEAR(std::abs(polyline.points.front().z), edge, 1e-9 * c.hub());
        EXPECT_EQ(polyline.points.back().z, 0);
        const auto expected = [&](double y) {
            return c.flat() ? c.lengthOf(std::sqrt(c.hub() * c.hub() - y * y)) : 0.0;
        };
        for (std::size_t i = 0; i < polyline.points.size(); ++i) {
            const orvessa::PlanePoint p = polyline.points[i];
            EXPECT_NEAR(p.r, expected(p.z), 1e-9 * c.rim());
            if (i > 0) {
                EXPECT_LE(strayOfChord(polyline.points[i - 1], p, expected), 0.05);
            }
        }
    }
    EXPECT_EQ(arcs, c.hub() > 0 ? 2 : 0);
}

// A tick every 10 mm of length from the start to the rim, every fifth labelled.
TEST_P(PetalDrawing, TicksEvery10MmAndLabelsEvery50) {
    const double length = GetParam().petalLength();
    std::vector<double> ticks;
    for (const orvessa::DrawnLine &line : drawing.lines)
        if (line.part == DrawingPart::ticks) {
            EXPECT_EQ(line.from.r, line.to.r);
            EXPECT_LT(line.from.z, 0);
            EXPECT_GT(line.to.z, 0);
            ticks.push_back(line.from.r);
        }
    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(std::floor(length / 10)) + 1);
    for (std::size_t k = 0; k < ticks.size(); ++k)
        EXPECT_DOUBLE_EQ(ticks[k], 10.0 * static_cast<double>(k));
    std::vector<std::string> labels;
    for (const orvessa::DrawnText &text : drawing.texts)
        if (text.part == DrawingPart::tickLabel)
            labels.push_back(text.text);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(std::floor(length / 50)));
    for (std::size_t k = 0; k < labels.size(); ++k)
        EXPECT_EQ(labels[k], std::to_string(50 * (k + 1)));
}

TEST_P(PetalDrawing, TitleBlockNamesTheDishThePetalsAndHowManyToCut) {
    const PetalCase &c = GetParam();
    std::string title;
    for (const orvessa::DrawnText &text : drawing.texts)
        if (text.part == DrawingPart::title)
            title += text.text + "\n";
    EXPECT_NE(title.find("D = " + std::string(c.diameter) + " cm\nF/D = " + c.focalRatio + "\n"),
              std::string::npos)
        << title;
    EXPECT_NE(title.find("N = " + std::to_string(c.request.count) + "\n"), std::string::npos);
    EXPECT_NE(title.find("pattern = " + std::string(c.flat() ? "flat" : "gore")),
              std::string::npos);
    EXPECT_NE(title.find("margin = " + orvessa::plainNumber(c.request.marginMm) + " mm"),
              std::string::npos);
    EXPECT_NE(title.find("cut " + std::to_string(c.request.count) + "\n"), std::string::npos);
    EXPECT_NE(title.find("frequency = 10 GHz\n"), std::string::npos);
}

// The number after `key` in the title block, and the one after ", cut " on its line
// when there is one (NaN when not).
std::pair<double, double> titleFigures(const orvessa::TemplateDrawing &drawing,
                                       const std::string &key) {
    for (const orvessa::DrawnText &text : drawing.texts)
        if (text.part == DrawingPart::title && text.text.starts_with(key)) {
            const std::size_t cut = text.text.find(", cut ");
            return {std::stod(text.text.substr(key.size())),
                    cut == std::string::npos ? NAN : std::stod(text.text.substr(cut + 6))};
        }
    ADD_FAILURE() << "no " << key;
    return {NAN, NAN};
}

// What a cut petal is checked against, to the 0.01 mm it is given to: the length along
// the centre line, and the widths across the net and, with a margin, across the cut.
TEST_P(PetalDrawing, TitleBlockGivesTheLengthAndTheWidthsAtTheRimAndTheHub) {
    const PetalCase &c = GetParam();
    EXPECT_NEAR(titleFigures(drawing, "length = ").first, c.petalLength(), 0.005);
    const double spread = c.flat() ? std::tan(c.half()) : c.half();
    for (const auto &[key, rho] : {std::pair{"rim width = ", c.rim() * c.squeeze()},
                                   std::pair{"hub width = ", c.hub() * c.squeeze()}}) {
        const auto [net, cut] = titleFigures(drawing, key);
        const double half = spread * rho;
        EXPECT_NEAR(net, 2 * half, 0.005) << key;
        if (c.request.marginMm > 0 && half > 0)
            EXPECT_NEAR(cut, 2 * (half + std::min(c.request.marginMm, half)), 0.005) << key;
        else
            EXPECT_TRUE(std::isnan(cut)) << key << cut;
    }
}

TEST_P(PetalDrawing, SvgIsValidAndItsOutlinesLieOnThePattern) {
    const auto svg = folder / "petal.svg";
    orvessa::writeFileWhole(svg, orvessa::drawingSvg(drawing));
    const Finished xmllint =
        run(std::string(ORVESSA_XMLLINT) + " --noout --nonet --valid " + svg.string());
    EXPECT_EQ(xmllint.exitCode, 0) << xmllint.output;
    const Finished check =
        run(std::string(ORVESSA_PYTHON3) + " -B " + ORVESSA_TEMPLATE_CHECKS + "/check_petal.py " +
            svg.string() + " " + GetParam().checkArguments());
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST_P(PetalDrawing, DxfPassesTheAuditAndItsOutlinesLieOnThePattern) {
    const auto dxf = folder / "petal.dxf";
    orvessa::writeFileWhole(dxf, orvessa::drawingDxf(drawing));
    const Finished audit = run(std::string(ORVESSA_PYTHON3) + " -m ezdxf audit " + dxf.string());
    EXPECT_NE(audit.output.find("No errors found."), std::string::npos) << audit.output;
    const Finished check =
        run(std::string(ORVESSA_PYTHON3) + " -B " + ORVESSA_TEMPLATE_CHECKS + "/check_petal.py " +
            dxf.string() + " " + GetParam().checkArguments());
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST(PetalDrawingReader, TellsAPatternOfTheWrongShape) {
    ScratchFolder folder;
    const auto svg = folder / "petal.svg";
    orvessa::writeFileWhole(svg, orvessa::drawingSvg(orvessa::layOutPetal(petalCases[0].design(),
                                                                          petalCases[0].request)));
    const Finished check = run(std::string(ORVESSA_PYTHON3) + " -B " + ORVESSA_TEMPLATE_CHECKS +
                               "/check_petal.py " + svg.string() + " 600 480 12 0 0 flat");
    EXPECT_EQ(check.exitCode, 1) << check.output;
    EXPECT_NE(check.output.find("neither on a side nor on an end"), std::string::npos)
        << check.output;
}

// A drawing spoilt as a cutter would botch it, and what the reader says of its files.
struct SpoiltPetal {
    const char *name;
    std::size_t petalCase;
    void (*spoil)(orvessa::TemplateDrawing &);
    const char *told;
};

void eraseLines(orvessa::TemplateDrawing &drawing, DrawingPart part) {
    std::erase_if(drawing.lines, [part](const orvessa::DrawnLine &l) { return l.part == part; });
}

const SpoiltPetal spoiltPetals[] = {
    {"open_at_the_rim", 0, [](auto &d) { eraseLines(d, DrawingPart::petalCut); }, "not closed"},
    {"hub_edge_as_a_guide", 2,
     [](auto &d) {
         for (orvessa::DrawnPolyline &p : d.polylines)
             if (p.part == DrawingPart::hubArc)
                 p.part = DrawingPart::axis;
     },
     "not closed"},
    {"net_over_the_cut", 0,
     [](auto &d) {
         d.polylines.push_back({DrawingPart::petalNet, d.polylines.front().points});
     },
     "net drawn over the cut"},
    {"net_in_the_cut_colour", 1,
     [](auto &d) {
         for (orvessa::DrawnPolyline &p : d.polylines)
             if (p.part == DrawingPart::petalNet)
                 p.part = DrawingPart::petalCut;
     },
     "outlines, not one closed path"},
};

void PrintTo(const SpoiltPetal &spoilt, std::ostream *out) {
    *out << spoilt.name;
}

class PetalDrawingReaders : public testing::TestWithParam<SpoiltPetal> {};

INSTANTIATE_TEST_SUITE_P(Spoilt, PetalDrawingReaders, testing::ValuesIn(spoiltPetals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(PetalDrawingReaders, TellTheFault) {
    const PetalCase &c = petalCases[GetParam().petalCase];
    orvessa::TemplateDrawing drawing = orvessa::layOutPetal(c.design(), c.request);
    GetParam().spoil(drawing);
    ScratchFolder folder;
    for (const char *type : {"svg", "dxf"}) {
        const auto file = folder / (std::string("petal.") + type);
        orvessa::writeFileWhole(file, type == std::string("svg") ? orvessa::drawingSvg(drawing)
                                                                 : orvessa::drawingDxf(drawing));
        const Finished check = run(std::string(ORVESSA_PYTHON3) + " -B " + ORVESSA_TEMPLATE_CHECKS +
                                   "/check_petal.py " + file.string() + " " + c.checkArguments());
        EXPECT_EQ(check.exitCode, 1) << type << check.output;
        EXPECT_NE(check.output.find(GetParam().told), std::string::npos) << type << check.output;
    }
}

} // namespace
