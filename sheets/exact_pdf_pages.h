#pragma once

#include <QByteArray>
#include <QPageLayout>

namespace orvessa::sheets {

// Qt's PDF engine gives each page its size in whole points and places the painting
// by margins rounded the same way. This gives every page of `pdf`, as QPdfWriter
// wrote it, the exact size of `layout` and moves the painting so that its origin
// lies on the layout's exact margins, then writes the cross-reference table anew.
// Raises ESheetPaintError when the document is not laid out as Qt writes it.
QByteArray withExactPages(const QByteArray &pdf, const QPageLayout &layout);

} // namespace orvessa::sheets
