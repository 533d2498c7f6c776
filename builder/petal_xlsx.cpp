#include "builder/petal_xlsx.h"

#include "builder/design_names.h"
#include "builder/petal_csv.h"
#include "builder/table_xlsx.h"

namespace orvessa {

std::string petalXlsx(const DishDesign &dish, const PetalRequest &request) {
    const PetalPattern pattern(dish, request);
    XlsxTable table{"petal",
                    "Petal table: " + dishName(dish) + ", " + petalsName(request),
                    petalColumnKeys,
                    {}};
    for (const PetalStation &station : petalStations(dish, pattern)) {
        const auto row = petalRow(station);
        table.cells.insert(table.cells.end(), row.begin(), row.end());
    }
    return tableXlsx(table);
}

} // namespace orvessa
