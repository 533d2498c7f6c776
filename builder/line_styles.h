#pragma once

#include "builder/template_drawing.h"

#include <span>
#include <string_view>
#include <vector>

namespace orvessa {

// What a cutter, a printer and a reader tell apart in a template.
enum class LineKind {
    profile, // the dish's curve, cut along
    cut,     // a petal's outline, cut along
    net,     // where the neighbouring petal's edge comes: bent or riveted along
    guide,   // lines and text to measure and place by
};

LineKind lineKindOf(DrawingPart part);

// How a kind of line is drawn in the SVG, the DXF and on the pages alike: its own
// colour and dashes each, the cut red as laser software takes it.
struct LineStyle {
    std::string_view colour;        // "#rrggbb"
    int colourIndex;                // AutoCAD's index of the same colour
    std::string_view lineType;      // the DXF line type's name
    std::span<const double> dashes; // mm, drawn and left out in turn; none when solid
    std::string_view legend;        // how the title block's legend names it
};

const LineStyle &lineStyleOf(LineKind kind);

inline constexpr LineKind lineKinds[] = {LineKind::profile, LineKind::cut, LineKind::net,
                                         LineKind::guide};

// The polylines and lines of one kind joined where one ends on another's end, as a
// cutter takes them: each outline one path, its last point its first when it closes.
// The pieces of an outline share their ends exactly, as the layout makes them.
std::vector<std::vector<PlanePoint>> chainsOf(const TemplateDrawing &drawing, LineKind kind);

// Whether the chain ends where it starts.
bool isClosed(const std::vector<PlanePoint> &chain);

} // namespace orvessa
