#pragma once

#include "builder/template_drawing.h"
#include "tiling/tile_plan.h"

#include <QPageLayout>
#include <QRectF>

namespace orvessa::sheets {

// The tiles' plan on a paper Qt paints on.
struct SheetPlan : TilePlan {
    QPageLayout layout;
};

// A box of the page in Qt's terms.
QRectF toQt(const PageBox &box);

// The paper as the pages use it: painted from its corner, 10 mm margins, the given
// orientation.
QPageLayout sheetLayout(const QPageSize &paper,
                        QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Raises ETooManySheets when the grid would pass maxSheetWindows.
SheetPlan planSheets(const TemplateGeometry &geometry, const QPageLayout &layout);
SheetPlan planSheets(TemplateDrawing drawing, const QPageLayout &layout);

} // namespace orvessa::sheets
