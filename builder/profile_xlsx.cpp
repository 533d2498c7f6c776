#include "builder/profile_xlsx.h"

#include "builder/design_names.h"
#include "builder/profile_rows.h"
#include "builder/table_xlsx.h"

namespace orvessa {

std::string profileXlsx(const DishDesign &dish) {
    XlsxTable table{"profile", "Dish profile: " + dishName(dish), pointColumnKeys, {}};
    for (const ProfileRow &row : profileRows(dish))
        table.cells.insert(table.cells.end(), row.begin(), row.end());
    return tableXlsx(table);
}

} // namespace orvessa
