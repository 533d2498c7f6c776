#include "tiling/drawing_by_column.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvessa::sheets {

DrawingByColumn::DrawingByColumn(const TemplateDrawing &drawing, const TileGrid &grid)
    : drawing_(drawing), grid_(grid), columns_(static_cast<std::size_t>(grid.columns)) {
    for (std::size_t i = 0; i < drawing.lines.size(); ++i) {
        const DrawnLine &line = drawing.lines[i];
        sortIn(std::min(line.from.r, line.to.r), std::max(line.from.r, line.to.r), &Column::lines,
               i);
    }
    for (std::size_t i = 0; i < drawing.circles.size(); ++i) {
        const DrawnCircle &circle = drawing.circles[i];
        sortIn(circle.centre.r - circle.radius, circle.centre.r + circle.radius, &Column::circles,
               i);
    }
    for (std::size_t i = 0; i < drawing.texts.size(); ++i)
        sortIn(drawing.texts[i].box.left, drawing.texts[i].box.right, &Column::texts, i);
}

// Into every column whose windows the span from `left` to `right` meets, and perhaps
// one more at either end: what is looked up is tested again.
void DrawingByColumn::sortIn(double left, double right, std::vector<std::size_t> Column::*into,
                             std::size_t index) {
    const double pitch = grid_.windowWidth - grid_.overlap;
    const auto columnOf = [&](double r) {
        const double column = std::floor((r - grid_.covered.left) / pitch);
        return static_cast<long>(std::clamp(column, 0.0, static_cast<double>(grid_.columns - 1)));
    };
    const long first = std::max(0L, columnOf(left) - 1);
    const long last = columnOf(right);
    for (long column = first; column <= last; ++column)
        (columns_[static_cast<std::size_t>(column)].*into).push_back(index);
}

bool DrawingByColumn::reaches(long column, const PlaneRect &area) const {
    const Column &own = columns_[static_cast<std::size_t>(column - 1)];
    const auto in = [&](const auto &primitives) {
        return [&](std::size_t i) { return orvessa::reaches(primitives[i], area); };
    };
    return std::any_of(drawing_.polylines.begin(), drawing_.polylines.end(),
                       [&](const DrawnPolyline &p) { return orvessa::reaches(p, area); }) ||
           std::any_of(own.lines.begin(), own.lines.end(), in(drawing_.lines)) ||
           std::any_of(own.circles.begin(), own.circles.end(), in(drawing_.circles)) ||
           std::any_of(own.texts.begin(), own.texts.end(), in(drawing_.texts));
}

TemplateDrawing DrawingByColumn::within(long column, const PlaneRect &area) const {
    return partAmong(drawing_, columns_[static_cast<std::size_t>(column - 1)], area);
}

TemplateDrawing DrawingByColumn::partWithin(const TemplateDrawing &drawing, const PlaneRect &area) {
    const auto all = [](std::size_t count) {
        std::vector<std::size_t> indices(count);
        std::iota(indices.begin(), indices.end(), std::size_t{0});
        return indices;
    };
    return partAmong(
        drawing,
        {all(drawing.lines.size()), all(drawing.circles.size()), all(drawing.texts.size())}, area);
}

TemplateDrawing DrawingByColumn::partAmong(const TemplateDrawing &drawing, const Column &among,
                                           const PlaneRect &area) {
    TemplateDrawing part;
    for (const DrawnPolyline &polyline : drawing.polylines)
        if (orvessa::reaches(polyline, area)) {
            const auto run = runAcross(polyline.points, area.left, area.right);
            part.polylines.push_back({polyline.part, {run.begin(), run.end()}});
        }
    const auto copy = [&area](const auto &from, const std::vector<std::size_t> &indices, auto &to) {
        for (const std::size_t i : indices)
            if (orvessa::reaches(from[i], area))
                to.push_back(from[i]);
    };
    copy(drawing.lines, among.lines, part.lines);
    copy(drawing.circles, among.circles, part.circles);
    copy(drawing.texts, among.texts, part.texts);
    part.bounds = area;
    return part;
}

} // namespace orvessa::sheets
