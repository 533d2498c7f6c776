#pragma once

#include "builder/dish_design.h"
#include "builder/petal_pattern.h"

#include <string>

namespace orvessa {

// The petal's table (see writePetalCsv) as the bytes of a workbook, as profileXlsx
// writes the profile's. Raises what PetalPattern and tableXlsx raise.
std::string petalXlsx(const DishDesign &dish, const PetalRequest &request);

} // namespace orvessa
