#include "builder/petal_drawing.h"

#include "builder/flat_petal_error.h"
#include "builder/line_styles.h"
#include "builder/plain_number.h"
#include "builder/rounded_once.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace orvessa {

namespace {

constexpr double mmPerCm = 10;
constexpr double tickSpacing = 10;  // mm of length
constexpr double labelSpacing = 50; // mm of length
constexpr double labelGap = 1;      // mm between a tick's end and its label

// An edge's half-width k rho against its length S_g(rho) bends by at most
// k rho / (4 g^2), as (1 + (rho / 2g)^2)^-2 <= 1; the cut edge, twice the net one near
// the tip, by twice that. A chord of length w along a curve bending by at most b
// strays from it by at most b w^2 / 8, and a step in rho is at most
// sqrt(1 + (rho / 2g)^2) times longer along the petal.
double centreStep(const PetalPattern &pattern, double outerRho) {
    const double g = pattern.centreFocalLengthCm() * mmPerCm;
    const double bend = 2 * pattern.spread() * outerRho / (4 * g * g);
    const double widest = std::sqrt(8 * templateTolerance / bend);
    const double slope = outerRho / (2 * g);
    return widest / std::sqrt(1 + slope * slope);
}

void checkPointCount(double count) {
    if (!(count < maxTemplatePoints))
        throw ETemplateTooLarge();
}

// rho in mm from the hub to the rim in equal steps, with the one where the margin
// stops narrowing, the cut edge's corner.
std::vector<double> centreSamples(const PetalPattern &pattern) {
    const double inner = pattern.centreOf(pattern.request().hubRadiusCm) * mmPerCm;
    const double outer = pattern.centreOf(pattern.rimRadiusCm()) * mmPerCm;
    const double steps = std::ceil((outer - inner) / centreStep(pattern, outer));
    checkPointCount(steps);
    const long count = std::max(1L, static_cast<long>(steps));
    std::vector<double> rhos;
    for (long i = 0; i <= count; ++i)
        rhos.push_back(i == count ? outer
                                  : inner + (outer - inner) * static_cast<double>(i) /
                                                static_cast<double>(count));
    const double corner = pattern.request().marginMm / pattern.spread();
    if (corner > inner && corner < outer)
        rhos.insert(std::upper_bound(rhos.begin(), rhos.end(), corner), corner);
    return rhos;
}

PlanePoint stationPoint(const PetalPattern &pattern, double rhoMm, double halfWidthCm) {
    return {pattern.lengthAtCentre(rhoMm / mmPerCm) * mmPerCm, halfWidthCm * mmPerCm};
}

std::vector<PlanePoint> mirroredPoints(std::vector<PlanePoint> points) {
    for (PlanePoint &point : points)
        point.z = -point.z;
    return points;
}

// The hub's circle r = hub as the pattern maps it, from the upper edge to the centre
// line. A gore's circles lie across it; the flat petal's cylinder meets the circle at
// X = hub cos(phi), |y| = hub sin(phi), further out at the middle. That is an ellipse
// of half-axes hub and a <= hub s (s = sqrt(1 + (hub / 2g)^2)) bent a little more, so
// steps in phi under sqrt(8 tolerance / (s^3 hub)) keep its chords within tolerance.
// It starts on the net edge's first point, `edgeStart`, so that the cut closes there.
std::vector<PlanePoint> hubHalfArc(const PetalPattern &pattern, PlanePoint edgeStart) {
    const double hub = pattern.request().hubRadiusCm * mmPerCm;
    if (pattern.request().shape == PetalShape::gore)
        return {edgeStart, {edgeStart.r, 0}};
    const double half = std::numbers::pi / pattern.request().count;
    const double slope = hub / (2 * pattern.centreFocalLengthCm() * mmPerCm);
    const double stretch = std::sqrt(1 + slope * slope);
    const double steps =
        std::ceil(half / std::sqrt(8 * templateTolerance / (stretch * stretch * stretch * hub)));
    checkPointCount(steps);
    const long count = std::max(1L, static_cast<long>(steps));
    std::vector<PlanePoint> points{edgeStart};
    for (long i = count - 1; i >= 0; --i) {
        const double phi = half * static_cast<double>(i) / static_cast<double>(count);
        points.push_back(
            {pattern.lengthAtCentre(hub * nearestOf(mpfr_cos, phi) / mmPerCm) * mmPerCm,
             hub * nearestOf(mpfr_sin, phi)});
    }
    return points;
}

void addHubArc(TemplateDrawing &drawing, const PetalPattern &pattern, PlanePoint edgeStart) {
    if (pattern.request().hubRadiusCm == 0)
        return;
    std::vector<PlanePoint> upper = hubHalfArc(pattern, edgeStart);
    drawing.polylines.push_back({DrawingPart::hubArc, mirroredPoints(upper)});
    drawing.polylines.push_back({DrawingPart::hubArc, std::move(upper)});
}

// Both edges, each running from the hub to the rim.
void addEdges(TemplateDrawing &drawing, DrawingPart part, std::vector<PlanePoint> upper) {
    drawing.polylines.push_back({part, mirroredPoints(upper)});
    drawing.polylines.push_back({part, std::move(upper)});
}

// The cut outline closes across the rim, and at the hub round the margin and the hub's
// arc; the net's edges are drawn only where the margin keeps them off the cut, so that
// no edge is drawn, or cut, twice.
void addOutlines(TemplateDrawing &drawing, const PetalPattern &pattern) {
    std::vector<PlanePoint> net;
    std::vector<PlanePoint> cut;
    for (const double rho : centreSamples(pattern)) {
        const PetalStation station = pattern.atCentre(rho / mmPerCm);
        net.push_back(stationPoint(pattern, rho, station.halfWidthCm));
        cut.push_back(stationPoint(pattern, rho, station.cutHalfWidthCm));
    }
    const PlanePoint netStart = net.front();
    const PlanePoint cutStart = cut.front();
    const PlanePoint rimEnd = cut.back();
    addHubArc(drawing, pattern, netStart);
    addEdges(drawing, DrawingPart::petalCut, std::move(cut));
    drawing.lines.push_back({DrawingPart::petalCut, {rimEnd.r, -rimEnd.z}, rimEnd});
    if (pattern.request().marginMm > 0)
        addEdges(drawing, DrawingPart::petalNet, std::move(net));
    if (cutStart.z > netStart.z) {
        drawing.lines.push_back({DrawingPart::petalCut, netStart, cutStart});
        drawing.lines.push_back(
            {DrawingPart::petalCut, {netStart.r, -netStart.z}, {cutStart.r, -cutStart.z}});
    }
}

void addCentreLine(TemplateDrawing &drawing, double lengthMm) {
    drawing.lines.push_back({DrawingPart::axis, {0, 0}, {lengthMm, 0}});
    const auto ticks = static_cast<long>(std::floor(lengthMm / tickSpacing));
    checkPointCount(static_cast<double>(ticks));
    const long perLabel = static_cast<long>(labelSpacing / tickSpacing);
    for (long k = 0; k <= ticks; ++k) {
        const double r = static_cast<double>(k) * tickSpacing;
        drawing.lines.push_back(
            {DrawingPart::ticks, {r, -templateTickHalfLength}, {r, templateTickHalfLength}});
        if (k % perLabel != 0 || k == 0)
            continue;
        const std::string label = plainNumber(r);
        const double width = estimatedTextWidth(label, templateTextHeight);
        drawing.texts.push_back(placedText(DrawingPart::tickLabel, r - width / 2,
                                           templateTickHalfLength + labelGap, label, width));
    }
}

std::string shapeName(PetalShape shape) {
    return shape == PetalShape::gore ? "gore (formed or mesh)" : "flat (bent along its length)";
}

// A width across the net, and across the cut when the margin widens it, mm.
std::string widthText(const PetalStation &station) {
    const std::string net = fixedNumber(2 * station.halfWidthCm * mmPerCm, 2) + " mm";
    if (station.cutHalfWidthCm == station.halfWidthCm)
        return net;
    return net + ", cut " + fixedNumber(2 * station.cutHalfWidthCm * mmPerCm, 2) + " mm";
}

// The kinds of line the petal has, as their styles name them.
std::string legend(const PetalRequest &request) {
    std::string text(lineStyleOf(LineKind::cut).legend);
    if (request.marginMm > 0)
        text.append("; ").append(lineStyleOf(LineKind::net).legend);
    return text.append("; ").append(lineStyleOf(LineKind::guide).legend);
}

// What a cut petal is checked against: its length and widths (0.01 mm, as the summary
// gives them), and what flat petals cost at the dish's frequency.
std::vector<std::string> titleBlock(const DishDesign &dish, const PetalPattern &pattern) {
    const PetalRequest &request = pattern.request();
    std::vector<std::string> lines{
        "petal template, 1:1, mm",
        "D = " + plainNumber(dish.diameterCm) + " cm",
        "F/D = " + plainNumber(dish.focalRatio),
        "frequency = " + plainNumber(dish.frequencyGhz) + " GHz",
        "N = " + std::to_string(request.count),
        "hub = " + plainNumber(request.hubRadiusCm) + " cm",
        "margin = " + plainNumber(request.marginMm) + " mm",
        "pattern = " + shapeName(request.shape),
        "length = " + fixedNumber(pattern.lengthCm() * mmPerCm, 2) + " mm",
        "rim width = " + widthText(pattern.at(pattern.rimRadiusCm())),
        "hub width = " + widthText(pattern.at(request.hubRadiusCm)),
    };
    if (request.shape == PetalShape::flat)
        lines.push_back("flat petal loss = " + fixedNumber(flatPetalLossDb(dish, pattern), 2) +
                        " dB");
    lines.push_back("cut " + std::to_string(request.count));
    lines.push_back(legend(request));
    return lines;
}

// Under the petal's widest point, from its start.
void addTitle(TemplateDrawing &drawing, const std::vector<std::string> &lines, double below) {
    double width = 0;
    for (const std::string &line : lines)
        width = std::max(width, estimatedTextWidth(line, templateTextHeight));
    double baseline = below;
    for (const std::string &line : lines) {
        baseline -= templateLineSpacing;
        drawing.texts.push_back(placedText(DrawingPart::title, 0, baseline, line, width));
    }
}

} // namespace

TemplateDrawing layOutPetal(const DishDesign &dish, const PetalRequest &request) {
    const PetalPattern pattern(dish, request);
    const PetalStation rim = pattern.at(pattern.rimRadiusCm());
    TemplateDrawing drawing;
    addOutlines(drawing, pattern);
    addCentreLine(drawing, rim.lengthCm * mmPerCm);
    addTitle(drawing, titleBlock(dish, pattern),
             -std::max(rim.cutHalfWidthCm * mmPerCm, templateTickHalfLength));
    drawing.bounds = boundsOf(drawing);
    drawing.name = "Petal template: D " + plainNumber(dish.diameterCm) + " cm, F/D " +
                   plainNumber(dish.focalRatio) + ", " + std::to_string(request.count) + " " +
                   (request.shape == PetalShape::gore ? "gores" : "flat petals");
    return drawing;
}

} // namespace orvessa
