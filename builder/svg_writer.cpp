#include "builder/svg_writer.h"

#include "builder/line_styles.h"
#include "builder/plain_number.h"
#include "builder/template_drawing.h"

#include <string_view>

namespace orvessa {

namespace {

constexpr std::string_view inkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";
constexpr double margin = 10; // mm around the drawing's bounds

// Where the plane lands on the sheet: its bounds inside the margin, y growing down.
struct Sheet {
    PlaneRect bounds;

    double width() const { return bounds.width() + 2 * margin; }
    double height() const { return bounds.height() + 2 * margin; }
    double x(double r) const { return r - bounds.left + margin; }
    double y(double z) const { return bounds.top + margin - z; }
};

std::string_view groupOf(DrawingPart part) {
    switch (part) {
    case DrawingPart::profile:
        return "profile";
    case DrawingPart::rim:
        return "rim";
    case DrawingPart::axis:
        return "axis";
    case DrawingPart::focus:
        return "focus";
    case DrawingPart::ticks:
        return "ticks";
    case DrawingPart::petalCut:
    case DrawingPart::hubArc:
        return "petal-cut";
    case DrawingPart::petalNet:
        return "petal-net";
    case DrawingPart::focusLabel:
    case DrawingPart::title:
    case DrawingPart::tickLabel:
        break;
    }
    return "text";
}

void appendEscaped(std::string &out, const std::string &text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
}

// Appends name="value" with a plain number.
void appendAttribute(std::string &out, const char *name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendPlainNumber(out, value);
    out += '"';
}

// A closed chain ends in Z instead of its first point again.
void appendPath(std::string &out, const std::vector<PlanePoint> &points, const Sheet &sheet) {
    const bool closed = isClosed(points);
    out += "<path d=\"";
    char command = 'M';
    for (std::size_t i = 0; i + (closed ? 1 : 0) < points.size(); ++i) {
        out += command;
        appendPlainNumber(out, sheet.x(points[i].r));
        out += ',';
        appendPlainNumber(out, sheet.y(points[i].z));
        out += ' ';
        command = 'L';
    }
    if (closed)
        out += 'Z';
    else
        out.pop_back();
    out += "\"/>\n";
}

void append(std::string &out, const DrawnPolyline &polyline, const Sheet &sheet) {
    appendPath(out, polyline.points, sheet);
}

void append(std::string &out, const DrawnLine &line, const Sheet &sheet) {
    out += "<line";
    appendAttribute(out, "x1", sheet.x(line.from.r));
    appendAttribute(out, "y1", sheet.y(line.from.z));
    appendAttribute(out, "x2", sheet.x(line.to.r));
    appendAttribute(out, "y2", sheet.y(line.to.z));
    out += "/>\n";
}

void append(std::string &out, const DrawnCircle &circle, const Sheet &sheet) {
    out += "<circle";
    appendAttribute(out, "cx", sheet.x(circle.centre.r));
    appendAttribute(out, "cy", sheet.y(circle.centre.z));
    appendAttribute(out, "r", circle.radius);
    out += "/>\n";
}

void append(std::string &out, const DrawnText &text, const Sheet &sheet) {
    out += "<text";
    appendAttribute(out, "x", sheet.x(text.start.r));
    appendAttribute(out, "y", sheet.y(text.start.z));
    appendAttribute(out, "font-size", text.height);
    out += '>';
    appendEscaped(out, text.text);
    out += "</text>\n";
}

// The internal subset declares the attributes Inkscape takes its layers from, so that
// the file stays valid SVG 1.1.
void appendHeader(std::string &out, const Sheet &sheet) {
    const std::string width = plainNumber(sheet.width());
    const std::string height = plainNumber(sheet.height());
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\n"
           "<!ATTLIST svg xmlns:inkscape CDATA #FIXED \"" +
           std::string(inkscapeNamespace) +
           "\">\n"
           "<!ATTLIST g inkscape:groupmode (layer) #IMPLIED inkscape:label CDATA #IMPLIED>\n"
           "]>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"" +
           std::string(inkscapeNamespace) + "\" version=\"1.1\" width=\"" + width +
           "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
}

// The stroke of a kind of line.
std::string strokeOf(LineKind kind) {
    const LineStyle &style = lineStyleOf(kind);
    std::string stroke =
        " fill=\"none\" stroke=\"" + std::string(style.colour) + "\" stroke-width=\"0.1\"";
    if (style.dashes.empty())
        return stroke;
    stroke += " stroke-dasharray=\"";
    for (const double dash : style.dashes) {
        appendPlainNumber(stroke, dash);
        stroke += ' ';
    }
    stroke.back() = '"';
    return stroke;
}

// What of the drawing goes into the group `id`: a cut's pieces joined into one path
// per outline, every other primitive as it is.
std::string groupBody(const TemplateDrawing &drawing, const Sheet &sheet, std::string_view id) {
    std::string body;
    if (id == "petal-cut") {
        for (const std::vector<PlanePoint> &chain : chainsOf(drawing, LineKind::cut))
            appendPath(body, chain, sheet);
        return body;
    }
    drawEach(drawing, [&](const auto &primitive) {
        if (groupOf(primitive.part) == id)
            append(body, primitive, sheet);
    });
    return body;
}

// A layer Inkscape shows by its id, the body inside; none when the body is empty.
void appendLayer(std::string &out, std::string_view id, std::string_view attributes,
                 const std::string &body) {
    if (body.empty())
        return;
    out += "<g id=\"";
    out += id;
    out += "\" inkscape:groupmode=\"layer\" inkscape:label=\"";
    out += id;
    out += '"';
    out += attributes;
    out += ">\n";
    out += body;
    out += "</g>\n";
}

} // namespace

std::string templateSvg(const TemplateGeometry &geometry) {
    return drawingSvg(layOutTemplate(geometry));
}

std::string drawingSvg(const TemplateDrawing &drawing) {
    const Sheet sheet{drawing.bounds};
    std::string out;
    appendHeader(out, sheet);
    out += "<title>";
    appendEscaped(out, drawing.name);
    out += "</title>\n";
    appendLayer(out, "profile", strokeOf(LineKind::profile), groupBody(drawing, sheet, "profile"));
    appendLayer(out, "petal-cut", strokeOf(LineKind::cut), groupBody(drawing, sheet, "petal-cut"));
    appendLayer(out, "petal-net", strokeOf(LineKind::net), groupBody(drawing, sheet, "petal-net"));
    std::string guides;
    for (const std::string_view id : {"rim", "axis", "focus", "ticks"})
        appendLayer(guides, id, "", groupBody(drawing, sheet, id));
    appendLayer(guides, "text",
                " stroke=\"none\" fill=\"" + std::string(lineStyleOf(LineKind::guide).colour) +
                    "\" font-family=\"sans-serif\"",
                groupBody(drawing, sheet, "text"));
    appendLayer(out, "guides", strokeOf(LineKind::guide), guides);
    out += "</svg>\n";
    return out;
}

} // namespace orvessa
