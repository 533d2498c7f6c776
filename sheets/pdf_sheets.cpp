#include "pdf_sheets.h"

#include "sheet_painter.h"

#include <QBuffer>
#include <QPdfWriter>

namespace orvessa::sheets {

QByteArray sheetsPdf(const TemplateGeometry &geometry, const QPageSize &paper) {
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Orvessa"));
        writer.setTitle(QStringLiteral("Dish template"));
        paintSheets(planSheets(geometry, sheetLayout(paper)), writer);
    }
    return document;
}

} // namespace orvessa::sheets
