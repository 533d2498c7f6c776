#pragma once

#include "builder/dish_design.h"
#include "builder/petal_pattern.h"

#include <string>

namespace orvessa {

// The design as a file's title names it, "." decimals: "D 120 cm, F/D 0.4, step 10 cm,
// 10.368 GHz".
std::string dishName(const DishDesign &dish);

// "12 gores, hub 5 cm, margin 10 mm", "12 flat petals, hub 0 cm, margin 0 mm".
std::string petalsName(const PetalRequest &request);

} // namespace orvessa
