#pragma once

namespace orvessa::sheets {

// A size on the paper, mm.
struct AreaSize {
    double width;
    double height;
};

// A box on the page, mm from the top left of the paper's margins, y down.
struct PageBox {
    double left;
    double top;
    double width;
    double height;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    AreaSize size() const { return {width, height}; }
};

} // namespace orvessa::sheets
