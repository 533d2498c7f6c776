#include "sheets/pdf_sheets.h"

#include <QBuffer>
#include <QPdfWriter>

namespace orvessa::sheets {

HintedPdf sheetsPdf(const TemplateGeometry &geometry, const QPageSize &paper,
                    const SheetProgress &progress) {
    return sheetsPdf(layOutTemplate(geometry), paper, progress);
}

HintedPdf sheetsPdf(TemplateDrawing drawing, const QPageSize &paper,
                    const SheetProgress &progress) {
    const QString title = QString::fromStdString(drawing.name);
    const SheetPlan plan = planSheets(std::move(drawing), sheetLayout(paper));
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Orvessa"));
        writer.setTitle(title);
        paintSheets(plan, writer, progress);
    }
    return withViewerHints(document, static_cast<int>(plan.maps.size()));
}

} // namespace orvessa::sheets
