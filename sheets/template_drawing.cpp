#include "template_drawing.h"

#include <algorithm>

namespace orvessa::sheets {

namespace {

constexpr double tickReach = 2.5; // above and below the rim line
constexpr double axisBeyond = 5;  // past the vertex and past the focus or rim
constexpr double focusRadius = 2;
constexpr double focusCross = 4; // half the cross
constexpr double textHeight = 5; // a line's box
constexpr double titleWidth = 90;
constexpr double titleGap = 10; // between the vertex and the title block
constexpr double room = 5;      // round the whole drawing

PlaneRect boundsOf(const PlaneLine &line) {
    return {std::min(line.from.r, line.to.r), std::min(line.from.z, line.to.z),
            std::max(line.from.r, line.to.r), std::max(line.from.z, line.to.z)};
}

// Liang-Barsky: whether any part of the segment lies in the rectangle.
bool crosses(const PlaneLine &line, const PlaneRect &rect) {
    const double dr = line.to.r - line.from.r;
    const double dz = line.to.z - line.from.z;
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
    return clip(-dr, line.from.r - rect.left) && clip(dr, rect.right - line.from.r) &&
           clip(-dz, line.from.z - rect.bottom) && clip(dz, rect.top - line.from.z);
}

std::vector<PlaneLine> guidesOf(const TemplateGeometry &geometry) {
    const double R = geometry.rimRadius;
    const double h = geometry.rimDepth;
    const double f = geometry.focalLength;
    std::vector<PlaneLine> guides{
        {{-R, h}, {R, h}},
        {{0, -axisBeyond}, {0, std::max(f, h) + axisBeyond}},
        {{-focusCross, f}, {focusCross, f}},
    };
    for (const double r : geometry.ticks)
        guides.push_back({{r, h - tickReach}, {r, h + tickReach}});
    return guides;
}

PlaneText focusLabelOf(const TemplateGeometry &geometry) {
    const double f = geometry.focalLength;
    return {
        {focusCross + 1, f - textHeight / 2, focusCross + 1 + titleWidth / 2, f + textHeight / 2},
        QStringLiteral("focus, f = %1 mm").arg(f, 0, 'f', 1)};
}

// Under the vertex, centred on the axis.
std::vector<PlaneText> titleOf(const TemplateGeometry &geometry) {
    std::vector<PlaneText> title;
    double top = -titleGap;
    for (const std::string &line : geometry.titleLines) {
        title.push_back({{-titleWidth / 2, top - textHeight, titleWidth / 2, top},
                         QString::fromStdString(line)});
        top -= textHeight;
    }
    return title;
}

} // namespace

TemplateDrawing layOutTemplate(const TemplateGeometry &geometry) {
    TemplateDrawing drawing{geometry.profile, guidesOf(geometry),     {0, geometry.focalLength},
                            focusRadius,      focusLabelOf(geometry), titleOf(geometry),
                            {0, 0, 0, 0}};
    PlaneRect bounds{0, 0, 0, 0};
    for (const PlanePoint &point : drawing.profile)
        bounds = bounds.united({point.r, point.z, point.r, point.z});
    for (const PlaneLine &line : drawing.guides)
        bounds = bounds.united(boundsOf(line));
    bounds = bounds.united(drawing.focusLabel.box);
    for (const PlaneText &line : drawing.title)
        bounds = bounds.united(line.box);
    drawing.bounds = bounds.grown(room);
    return drawing;
}

bool TemplateDrawing::reaches(const PlaneRect &rect) const {
    for (std::size_t i = 1; i < profile.size(); ++i)
        if (crosses({profile[i - 1], profile[i]}, rect))
            return true;
    const auto lineIn = [&rect](const PlaneLine &line) { return crosses(line, rect); };
    const auto textIn = [&rect](const PlaneText &text) { return text.box.intersects(rect); };
    const PlaneRect circle{focus.r - focusRadius, focus.z - focusRadius, focus.r + focusRadius,
                           focus.z + focusRadius};
    return std::any_of(guides.begin(), guides.end(), lineIn) ||
           std::any_of(title.begin(), title.end(), textIn) || focusLabel.box.intersects(rect) ||
           circle.intersects(rect);
}

} // namespace orvessa::sheets
