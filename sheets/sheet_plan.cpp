#include "sheets/sheet_plan.h"

#include <utility>

namespace orvessa::sheets {

QRectF toQt(const PageBox &box) {
    return {box.left, box.top, box.width, box.height};
}

QPageLayout sheetLayout(const QPageSize &paper, QPageLayout::Orientation orientation) {
    QPageLayout layout(paper, orientation,
                       QMarginsF(sheetMargin, sheetMargin, sheetMargin, sheetMargin),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

SheetPlan planSheets(const TemplateGeometry &geometry, const QPageLayout &layout) {
    return planSheets(layOutTemplate(geometry), layout);
}

SheetPlan planSheets(TemplateDrawing drawing, const QPageLayout &layout) {
    const QSizeF printable = layout.fullRect(QPageLayout::Millimeter)
                                 .marginsRemoved(layout.margins(QPageLayout::Millimeter))
                                 .size();
    return {planTiles(std::move(drawing), {printable.width(), printable.height()}), layout};
}

} // namespace orvessa::sheets
