#pragma once

#include "export/output_types.h"

#include <string>

namespace orvessa {

// The profile's table: as CSV, byte for byte what --csv prints, and as an XLSX
// workbook; with petals, the petal's table, as CSV or as a workbook.
FileContent csvTable(const DishDesign &design, const ExportOptions &options);
FileContent xlsxTable(const DishDesign &design, const ExportOptions &options);

} // namespace orvessa
