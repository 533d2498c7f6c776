#include "builder/dxf_writer.h"

#include "builder/line_styles.h"
#include "builder/plain_number.h"
#include "builder/template_drawing.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace orvessa {

namespace {

const char *layerOf(LineKind kind) {
    switch (kind) {
    case LineKind::profile:
        return "PROFILE";
    case LineKind::cut:
        return "PETAL_CUT";
    case LineKind::net:
        return "PETAL_NET";
    case LineKind::guide:
        break;
    }
    return "GUIDES";
}

// The kinds of line the drawing has, in lineKinds' order, the guides last.
std::vector<LineKind> kindsOf(const TemplateDrawing &drawing) {
    std::vector<LineKind> kinds;
    for (const LineKind kind : lineKinds) {
        bool used = false;
        drawEach(drawing,
                 [&](const auto &primitive) { used = used || lineKindOf(primitive.part) == kind; });
        if (used)
            kinds.push_back(kind);
    }
    return kinds;
}

// DXF is a list of (group code, value) pairs, each on a line of its own.
class DxfText {
  public:
    void pair(int code, std::string_view value) {
        out_ += std::to_string(code);
        out_ += '\n';
        out_ += value;
        out_ += '\n';
    }

    void pair(int code, double value) {
        out_ += std::to_string(code);
        out_ += '\n';
        appendPlainNumber(out_, value);
        out_ += '\n';
    }

    void pair(int code, int value) { pair(code, std::string_view(std::to_string(value))); }

    void point(int code, PlanePoint at) {
        pair(code, at.r);
        pair(code + 10, at.z);
        pair(code + 20, 0.0);
    }

    void entity(const char *type, LineKind kind) {
        pair(0, type);
        pair(8, layerOf(kind));
    }

    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// The extents given, LibreOffice Draw no longer clips the title block off its own;
// they are the entities' own, texts by the drawing's estimate of their width.
void writeHeader(DxfText &dxf, const PlaneRect &bounds) {
    dxf.pair(0, "SECTION");
    dxf.pair(2, "HEADER");
    dxf.pair(9, "$ACADVER");
    dxf.pair(1, "AC1009");
    dxf.pair(9, "$INSUNITS");
    dxf.pair(70, 4); // millimetres
    dxf.pair(9, "$MEASUREMENT");
    dxf.pair(70, 1); // metric
    dxf.pair(9, "$EXTMIN");
    dxf.point(10, {bounds.left, bounds.bottom});
    dxf.pair(9, "$EXTMAX");
    dxf.point(10, {bounds.right, bounds.top});
    dxf.pair(0, "ENDSEC");
}

void beginTable(DxfText &dxf, const char *name, int entries) {
    dxf.pair(0, "TABLE");
    dxf.pair(2, name);
    dxf.pair(70, entries);
}

// A solid line type has no dashes; a dashed one gives each, drawn ones positive.
void writeLineType(DxfText &dxf, const LineStyle &style) {
    double length = 0;
    for (const double dash : style.dashes)
        length += dash;
    dxf.pair(0, "LTYPE");
    dxf.pair(2, style.lineType);
    dxf.pair(70, 0);
    dxf.pair(3, style.dashes.empty() ? "Solid line" : std::string_view(style.legend));
    dxf.pair(72, 65);
    dxf.pair(73, static_cast<int>(style.dashes.size()));
    dxf.pair(40, length);
    for (std::size_t i = 0; i < style.dashes.size(); ++i)
        dxf.pair(49, i % 2 == 0 ? style.dashes[i] : -style.dashes[i]);
}

// Each line type of a kind once, the solid one first.
std::vector<const LineStyle *> lineTypes() {
    std::vector<const LineStyle *> types;
    for (const LineKind kind : lineKinds) {
        const LineStyle &style = lineStyleOf(kind);
        if (std::none_of(types.begin(), types.end(),
                         [&](const LineStyle *type) { return type->lineType == style.lineType; }))
            types.push_back(&style);
    }
    return types;
}

void writeLayer(DxfText &dxf, const char *name, const LineStyle &style) {
    dxf.pair(0, "LAYER");
    dxf.pair(2, name);
    dxf.pair(70, 0);
    dxf.pair(62, style.colourIndex);
    dxf.pair(6, style.lineType);
}

void writeTextStyle(DxfText &dxf) {
    dxf.pair(0, "STYLE");
    dxf.pair(2, "STANDARD");
    dxf.pair(70, 0);
    dxf.pair(40, 0.0); // no fixed height
    dxf.pair(41, 1.0);
    dxf.pair(50, 0.0);
    dxf.pair(71, 0);
    dxf.pair(42, templateTextHeight);
    dxf.pair(3, "txt");
    dxf.pair(4, "");
}

// The line types the layers name, layer 0 and the drawing's, and the style TEXT uses.
void writeTables(DxfText &dxf, const std::vector<LineKind> &kinds) {
    dxf.pair(0, "SECTION");
    dxf.pair(2, "TABLES");
    const std::vector<const LineStyle *> types = lineTypes();
    beginTable(dxf, "LTYPE", static_cast<int>(types.size()));
    for (const LineStyle *type : types)
        writeLineType(dxf, *type);
    dxf.pair(0, "ENDTAB");
    beginTable(dxf, "LAYER", static_cast<int>(kinds.size()) + 1);
    writeLayer(dxf, "0", lineStyleOf(LineKind::profile));
    for (const LineKind kind : kinds)
        writeLayer(dxf, layerOf(kind), lineStyleOf(kind));
    dxf.pair(0, "ENDTAB");
    beginTable(dxf, "STYLE", 1);
    writeTextStyle(dxf);
    dxf.pair(0, "ENDTAB");
    dxf.pair(0, "ENDSEC");
}

// A closed chain leaves out its first point again; its last vertex joins the first.
void writePolyline(DxfText &dxf, const std::vector<PlanePoint> &points, LineKind kind) {
    const bool closed = isClosed(points);
    dxf.entity("POLYLINE", kind);
    dxf.pair(66, 1); // vertices follow
    dxf.point(10, {0, 0});
    dxf.pair(70, closed ? 1 : 0);
    for (std::size_t i = 0; i + (closed ? 1 : 0) < points.size(); ++i) {
        dxf.entity("VERTEX", kind);
        dxf.point(10, points[i]);
    }
    dxf.entity("SEQEND", kind);
}

void write(DxfText &dxf, const DrawnPolyline &polyline) {
    writePolyline(dxf, polyline.points, lineKindOf(polyline.part));
}

void write(DxfText &dxf, const DrawnLine &line) {
    dxf.entity("LINE", lineKindOf(line.part));
    dxf.point(10, line.from);
    dxf.point(11, line.to);
}

void write(DxfText &dxf, const DrawnCircle &circle) {
    dxf.entity("CIRCLE", lineKindOf(circle.part));
    dxf.point(10, circle.centre);
    dxf.pair(40, circle.radius);
}

// Left-aligned on its baseline, TEXT's default. A CAD font's glyphs are about as
// wide as they are tall: narrowed to the drawing's estimate, the text stays in its
// box and within the extents.
void write(DxfText &dxf, const DrawnText &text) {
    dxf.entity("TEXT", lineKindOf(text.part));
    dxf.point(10, text.start);
    dxf.pair(40, text.height);
    dxf.pair(1, text.text);
    dxf.pair(41, averageGlyphShare);
}

} // namespace

std::string templateDxf(const TemplateGeometry &geometry) {
    return drawingDxf(layOutTemplate(geometry));
}

std::string drawingDxf(const TemplateDrawing &drawing) {
    DxfText dxf;
    writeHeader(dxf, extentOf(drawing));
    writeTables(dxf, kindsOf(drawing));
    dxf.pair(0, "SECTION");
    dxf.pair(2, "ENTITIES");
    // The cut's pieces as one closed polyline per outline.
    for (const std::vector<PlanePoint> &chain : chainsOf(drawing, LineKind::cut))
        writePolyline(dxf, chain, LineKind::cut);
    drawEach(drawing, [&dxf](const auto &primitive) {
        if (lineKindOf(primitive.part) != LineKind::cut)
            write(dxf, primitive);
    });
    dxf.pair(0, "ENDSEC");
    dxf.pair(0, "EOF");
    return dxf.take();
}

} // namespace orvessa
