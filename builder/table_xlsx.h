#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

// A table as the CSV holds it, for a workbook: its columns' keys ("radius_cm"), its
// numbers row after row, and what it is of, for the workbook's properties and the
// printed pages' header.
struct XlsxTable {
    std::string sheetName;
    std::string title;
    std::span<const std::string_view> keys;
    std::vector<double> cells;
};

// The table as the bytes of an XLSX workbook: one sheet, a frozen header row with the
// unit of each column, then one row of number cells per row, each the very double the
// CSV writes, shown to 0.01 mm (three decimals in cm) or 0.01 degree, printed one page
// wide. Whatever the locale. Raises EXlsxWriteError, or EFileWriteError when its scratch
// folder cannot be made.
std::string tableXlsx(const XlsxTable &table);

} // namespace orvessa
