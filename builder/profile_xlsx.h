#pragma once

#include "builder/dish_design.h"

#include <string>

namespace orvessa {

// The CSV's table as the bytes of an XLSX workbook (see tableXlsx), one row per point,
// titled with the design.
std::string profileXlsx(const DishDesign &dish);

} // namespace orvessa
