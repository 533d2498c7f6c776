#pragma once

#include "builder/template_drawing.h"
#include "tiling/tiling.h"

#include <cstddef>
#include <vector>

namespace orvessa::sheets {

// The drawing sorted into the grid's columns, so that a window looks only at what
// crosses its own column: a large dish has thousands of ticks and pages. Holds on to
// the drawing and the grid.
class DrawingByColumn {
  public:
    DrawingByColumn(const TemplateDrawing &drawing, const TileGrid &grid);

    // Whether the drawing reaches `area`, which lies within the column's windows.
    bool reaches(long column, const PlaneRect &area) const;

    // What of it reaches `area`: the lines, circles and texts whole, each polyline's
    // run across it.
    TemplateDrawing within(long column, const PlaneRect &area) const;

    // What of the whole drawing reaches `area`, looked for in all of it.
    static TemplateDrawing partWithin(const TemplateDrawing &drawing, const PlaneRect &area);

  private:
    struct Column {
        std::vector<std::size_t> lines;
        std::vector<std::size_t> circles;
        std::vector<std::size_t> texts;
    };

    static TemplateDrawing partAmong(const TemplateDrawing &drawing, const Column &among,
                                     const PlaneRect &area);

    void sortIn(double left, double right, std::vector<std::size_t> Column::*into,
                std::size_t index);

    const TemplateDrawing &drawing_;
    const TileGrid &grid_;
    std::vector<Column> columns_;
};

} // namespace orvessa::sheets
