#pragma once

#include "builder/template_drawing.h"
#include "tiling/tile_plan.h"

#include <QPageLayout>
#include <QRectF>

namespace orvessa::sheets {

// The page frame in Qt's terms, mm from the top left of the paper's margins, y down.
struct SheetFrame {
    QSizeF printable;   // the paper less its margins
    QRectF window;      // the page's part of the drawing, at 1:1
    QRectF bottomStrip; // the bar across, the words, the page's label
    QRectF leftStrip;   // the bar down
};

// The tiles' plan on a paper Qt paints on.
struct SheetPlan : TilePlan {
    QPageLayout layout;
    SheetFrame frame;
    QRectF mapArea; // below the map's header
};

QRectF toQt(const PageBox &box);

// The paper as the pages use it: painted from its corner, 10 mm margins, the given
// orientation.
QPageLayout sheetLayout(const QPageSize &paper,
                        QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Raises ETooManySheets when the grid would pass maxSheetWindows.
SheetPlan planSheets(const TemplateGeometry &geometry, const QPageLayout &layout);
SheetPlan planSheets(TemplateDrawing drawing, const QPageLayout &layout);

} // namespace orvessa::sheets
