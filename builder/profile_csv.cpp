#include "builder/profile_csv.h"

#include "builder/csv_writer.h"
#include "builder/profile_rows.h"

namespace orvessa {

void writeProfileCsv(std::ostream &out, const DishDesign &dish) {
    writeNumberTable(out, pointColumnKeys, profileRows(dish));
}

} // namespace orvessa
