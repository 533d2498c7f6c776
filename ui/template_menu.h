#pragma once

#include <QString>

class QMenu;
class TForm1;

// The point list's context menu: Qt's own entries, then 型紙を印刷… and 型紙を保存…,
// each for the dish the five boxes hold as Calc. reads them. An error shows in the
// error box and nothing is printed or written; the list, the results and the boxes
// stay as they are.
void attachTemplateMenu(TForm1 &form);

// The menu as it opens over the list; the caller owns it.
QMenu *templateContextMenu(TForm1 &form);

// The file types the save dialog offers, as its name filters.
extern const QString pdfFilter;
extern const QString svgFilter;
extern const QString dxfFilter;
extern const QString csvFilter;
