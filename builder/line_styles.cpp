#include "builder/line_styles.h"

#include <algorithm>

namespace orvessa {

namespace {

constexpr double netDashes[] = {3, 1.5};
// A centre line's dash and dot.
constexpr double guideDashes[] = {6, 1.5, 0.5, 1.5};

// Colour 7 is black on a light background and white on a dark one; 94 is #007f00.
constexpr LineStyle styles[] = {
    {"#000000", 7, "CONTINUOUS", {}, "profile black, solid"},
    {"#ff0000", 1, "CONTINUOUS", {}, "cut red, solid"},
    {"#0000ff", 5, "DASHED", netDashes, "net blue, dashed"},
    {"#007f00", 94, "DASHDOT", guideDashes, "guides green, dash-dot"},
};

bool same(PlanePoint a, PlanePoint b) {
    return a.r == b.r && a.z == b.z;
}

// Takes on the piece that starts or ends where the chain ends, that shared point once.
bool extend(std::vector<PlanePoint> &chain, std::vector<std::vector<PlanePoint>> &pieces) {
    if (isClosed(chain))
        return false;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (same(piece->front(), chain.back()))
            chain.insert(chain.end(), piece->begin() + 1, piece->end());
        else if (same(piece->back(), chain.back()))
            chain.insert(chain.end(), piece->rbegin() + 1, piece->rend());
        else
            continue;
        pieces.erase(piece);
        return true;
    }
    return false;
}

std::vector<std::vector<PlanePoint>> piecesOf(const TemplateDrawing &drawing, LineKind kind) {
    std::vector<std::vector<PlanePoint>> pieces;
    for (const DrawnPolyline &polyline : drawing.polylines)
        if (lineKindOf(polyline.part) == kind && !polyline.points.empty())
            pieces.push_back(polyline.points);
    for (const DrawnLine &line : drawing.lines)
        if (lineKindOf(line.part) == kind)
            pieces.push_back({line.from, line.to});
    return pieces;
}

} // namespace

LineKind lineKindOf(DrawingPart part) {
    switch (part) {
    case DrawingPart::profile:
        return LineKind::profile;
    case DrawingPart::petalCut:
    case DrawingPart::hubArc:
        return LineKind::cut;
    case DrawingPart::petalNet:
        return LineKind::net;
    case DrawingPart::rim:
    case DrawingPart::axis:
    case DrawingPart::focus:
    case DrawingPart::ticks:
    case DrawingPart::focusLabel:
    case DrawingPart::title:
    case DrawingPart::tickLabel:
        break;
    }
    return LineKind::guide;
}

const LineStyle &lineStyleOf(LineKind kind) {
    return styles[static_cast<int>(kind)];
}

bool isClosed(const std::vector<PlanePoint> &chain) {
    return chain.size() > 2 && same(chain.front(), chain.back());
}

// Grown at its end, then, reversed, at its start, so that it need not begin at an end.
std::vector<std::vector<PlanePoint>> chainsOf(const TemplateDrawing &drawing, LineKind kind) {
    std::vector<std::vector<PlanePoint>> pieces = piecesOf(drawing, kind);
    std::vector<std::vector<PlanePoint>> chains;
    while (!pieces.empty()) {
        std::vector<PlanePoint> chain = std::move(pieces.front());
        pieces.erase(pieces.begin());
        while (extend(chain, pieces)) {
        }
        std::reverse(chain.begin(), chain.end());
        while (extend(chain, pieces)) {
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

} // namespace orvessa
