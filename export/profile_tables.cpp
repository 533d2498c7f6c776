#include "export/profile_tables.h"

#include "builder/petal_csv.h"
#include "builder/petal_xlsx.h"
#include "builder/profile_csv.h"
#include "builder/profile_xlsx.h"

#include <sstream>

namespace orvessa {

FileContent csvTable(const DishDesign &design, const ExportOptions &options) {
    std::ostringstream csv;
    if (options.petals)
        writePetalCsv(csv, design, *options.petals);
    else
        writeProfileCsv(csv, design);
    return {std::move(csv).str(), ""};
}

FileContent xlsxTable(const DishDesign &design, const ExportOptions &options) {
    return {options.petals ? petalXlsx(design, *options.petals) : profileXlsx(design), ""};
}

} // namespace orvessa
