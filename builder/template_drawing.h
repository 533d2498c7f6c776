#pragma once

#include "builder/plane_rect.h"
#include "builder/template_geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

// What a primitive shows: each renderer gives every part its own group, layer or pen.
// A petal's centre line is its axis, the marks along it its ticks.
enum class DrawingPart {
    profile,
    rim,
    axis,
    focus,
    ticks,
    focusLabel,
    title,
    petalCut, // the line to cut: the edges with their margin, the ends across them
    petalNet, // where the neighbouring petal's edge comes, inside a margin
    hubArc,   // the hub's edge across the petal's inner end, cut along too
    tickLabel,
};

// Its points run left to right (r never decreases), so a window's part of it is one run.
struct DrawnPolyline {
    DrawingPart part;
    std::vector<PlanePoint> points;
};

struct DrawnLine {
    DrawingPart part;
    PlanePoint from;
    PlanePoint to;
};

struct DrawnCircle {
    DrawingPart part;
    PlanePoint centre;
    double radius;
};

// One line of text, its baseline starting at `start`, its capitals `height` tall;
// `box` holds it by the one width estimate, descenders included.
struct DrawnText {
    DrawingPart part;
    PlanePoint start;
    double height;
    std::string text;
    PlaneRect box;
};

// The template laid out once on its plane at 1:1 (mm, z up, the vertex at the
// origin): everything a file or a page shows of it, and nothing of the page itself.
// The SVG and DXF writers and the PDF pages only render it.
struct TemplateDrawing {
    std::vector<DrawnPolyline> polylines;
    std::vector<DrawnLine> lines;
    std::vector<DrawnCircle> circles;
    std::vector<DrawnText> texts;
    PlaneRect bounds; // all of it, with a little room
    std::string name; // what a document of it is called

    // Whether any of it lies in the rectangle.
    bool reaches(const PlaneRect &rect) const;
};

// Whether any part of the primitive lies in the rectangle (a text: its box).
bool reaches(const DrawnPolyline &polyline, const PlaneRect &rect);
bool reaches(const DrawnLine &line, const PlaneRect &rect);
bool reaches(const DrawnCircle &circle, const PlaneRect &rect);
bool reaches(const DrawnText &text, const PlaneRect &rect);

// The run of a left-to-right polyline that can reach between r = left and r = right:
// from the last point at or before left to the first at or past right.
std::span<const PlanePoint> runAcross(const std::vector<PlanePoint> &points, double left,
                                      double right);

// The average glyph's advance the width estimate takes, of the text height.
inline constexpr double averageGlyphShare = 0.6;

// How wide a line of text of capitals `height` tall is taken to be, mm: a generous
// average glyph per character (UTF-8 code point).
double estimatedTextWidth(std::string_view text, double height);

// A line of text whose box is as tall as a line's spacing round its baseline, with room
// for descenders, and `width` wide.
DrawnText placedText(DrawingPart part, double left, double baseline, std::string text,
                     double width);

// All of the drawing, exactly, texts by their boxes.
PlaneRect extentOf(const TemplateDrawing &drawing);

// The same with a little room.
PlaneRect boundsOf(const TemplateDrawing &drawing);

TemplateDrawing layOutTemplate(const TemplateGeometry &geometry);

// Hands each primitive to `draw` (one overload or a generic lambda for the four
// kinds): the polylines, the lines, the circles, then the texts, each in its order.
template <typename Draw> void drawEach(const TemplateDrawing &drawing, Draw &&draw) {
    for (const DrawnPolyline &polyline : drawing.polylines)
        draw(polyline);
    for (const DrawnLine &line : drawing.lines)
        draw(line);
    for (const DrawnCircle &circle : drawing.circles)
        draw(circle);
    for (const DrawnText &text : drawing.texts)
        draw(text);
}

} // namespace orvessa
