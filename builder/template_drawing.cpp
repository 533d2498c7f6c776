#include "builder/template_drawing.h"

#include <algorithm>

namespace orvessa {

namespace {

constexpr double focusCross = 4; // half the cross over the focus
constexpr double room = 5;       // round the whole drawing

PlaneRect boundsOf(const DrawnLine &line) {
    return {std::min(line.from.r, line.to.r), std::min(line.from.z, line.to.z),
            std::max(line.from.r, line.to.r), std::max(line.from.z, line.to.z)};
}

PlaneRect boundsOf(const DrawnCircle &circle) {
    return PlaneRect{circle.centre.r, circle.centre.z, circle.centre.r, circle.centre.z}.grown(
        circle.radius);
}

// Liang-Barsky: whether any part of the segment lies in the rectangle.
bool crosses(PlanePoint from, PlanePoint to, const PlaneRect &rect) {
    const double dr = to.r - from.r;
    const double dz = to.z - from.z;
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double towards, double distance) {
        if (towards == 0)
            return distance >= 0;
        const double t = distance / towards;
        if (towards < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    return clip(-dr, from.r - rect.left) && clip(dr, rect.right - from.r) &&
           clip(-dz, from.z - rect.bottom) && clip(dz, rect.top - from.z);
}

std::vector<DrawnLine> guidesOf(const TemplateGeometry &geometry) {
    const double R = geometry.rimRadiusMm;
    const double h = geometry.rimDepthMm;
    const double f = geometry.focalLengthMm;
    std::vector<DrawnLine> lines{
        {DrawingPart::rim, {-R, h}, {R, h}},
        {DrawingPart::axis, {0, geometry.axisBottomMm}, {0, geometry.axisTopMm}},
        {DrawingPart::focus, {-focusCross, f}, {focusCross, f}},
    };
    for (const double r : geometry.tickRadiiMm)
        lines.push_back(
            {DrawingPart::ticks, {r, h - templateTickHalfLength}, {r, h + templateTickHalfLength}});
    return lines;
}

DrawnText focusLabelOf(const TemplateGeometry &geometry) {
    return placedText(DrawingPart::focusLabel, templateFocusRadius + templateLabelGap,
                      geometry.focalLengthMm - templateTextHeight / 2, geometry.focusLabel,
                      estimatedTextWidth(geometry.focusLabel, templateTextHeight));
}

// Under the axis, from the left edge of the dish or of the block, whichever is wider.
void addTitle(const TemplateGeometry &geometry, std::vector<DrawnText> &texts) {
    double width = 0;
    for (const std::string &line : geometry.titleLines)
        width = std::max(width, estimatedTextWidth(line, templateTextHeight));
    const double left = std::min(-geometry.rimRadiusMm, -width / 2);
    double baseline = geometry.axisBottomMm;
    for (const std::string &line : geometry.titleLines) {
        baseline -= templateLineSpacing;
        texts.push_back(placedText(DrawingPart::title, left, baseline, line, width));
    }
}

} // namespace

double estimatedTextWidth(std::string_view text, double height) {
    const auto codePoints = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<double>(codePoints) * averageGlyphShare * height;
}

DrawnText placedText(DrawingPart part, double left, double baseline, std::string text,
                     double width) {
    const double bottom = baseline - (templateLineSpacing - templateTextHeight);
    return {part,
            {left, baseline},
            templateTextHeight,
            std::move(text),
            {left, bottom, left + width, bottom + templateLineSpacing}};
}

PlaneRect extentOf(const TemplateDrawing &drawing) {
    PlaneRect bounds{0, 0, 0, 0};
    for (const DrawnPolyline &polyline : drawing.polylines)
        for (const PlanePoint &point : polyline.points)
            bounds = bounds.united({point.r, point.z, point.r, point.z});
    for (const DrawnLine &line : drawing.lines)
        bounds = bounds.united(boundsOf(line));
    for (const DrawnCircle &circle : drawing.circles)
        bounds = bounds.united(boundsOf(circle));
    for (const DrawnText &text : drawing.texts)
        bounds = bounds.united(text.box);
    return bounds;
}

PlaneRect boundsOf(const TemplateDrawing &drawing) {
    return extentOf(drawing).grown(room);
}

TemplateDrawing layOutTemplate(const TemplateGeometry &geometry) {
    TemplateDrawing drawing;
    drawing.polylines.push_back({DrawingPart::profile, geometry.profile});
    drawing.lines = guidesOf(geometry);
    drawing.circles.push_back(
        {DrawingPart::focus, {0, geometry.focalLengthMm}, templateFocusRadius});
    drawing.texts.push_back(focusLabelOf(geometry));
    addTitle(geometry, drawing.texts);
    drawing.bounds = boundsOf(drawing);
    drawing.name = "Dish template";
    return drawing;
}

std::span<const PlanePoint> runAcross(const std::vector<PlanePoint> &points, double left,
                                      double right) {
    const auto before = [](const PlanePoint &point, double r) { return point.r < r; };
    auto first = std::lower_bound(points.begin(), points.end(), left, before);
    if (first != points.begin())
        --first;
    auto last = std::lower_bound(first, points.end(), right, before);
    if (last != points.end())
        ++last;
    // By offsets: libc++ 13's span has no constructor from two iterators.
    return std::span<const PlanePoint>(points).subspan(first - points.begin(), last - first);
}

// Only the run of the polyline across the rectangle is looked at: a wide dish has
// many pages and long profiles.
bool reaches(const DrawnPolyline &polyline, const PlaneRect &rect) {
    const std::span<const PlanePoint> run = runAcross(polyline.points, rect.left, rect.right);
    for (std::size_t i = 1; i < run.size(); ++i)
        if (crosses(run[i - 1], run[i], rect))
            return true;
    return false;
}

bool reaches(const DrawnLine &line, const PlaneRect &rect) {
    return crosses(line.from, line.to, rect);
}

bool reaches(const DrawnCircle &circle, const PlaneRect &rect) {
    return boundsOf(circle).intersects(rect);
}

bool reaches(const DrawnText &text, const PlaneRect &rect) {
    return text.box.intersects(rect);
}

bool TemplateDrawing::reaches(const PlaneRect &rect) const {
    const auto in = [&rect](const auto &primitive) { return orvessa::reaches(primitive, rect); };
    return std::any_of(polylines.begin(), polylines.end(), in) ||
           std::any_of(lines.begin(), lines.end(), in) ||
           std::any_of(circles.begin(), circles.end(), in) ||
           std::any_of(texts.begin(), texts.end(), in);
}

} // namespace orvessa
