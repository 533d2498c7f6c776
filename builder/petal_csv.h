#pragma once

#include "builder/dish_design.h"
#include "builder/petal_pattern.h"

#include <array>
#include <ostream>
#include <string_view>
#include <vector>

namespace orvessa {

inline constexpr std::array<std::string_view, 4> petalColumnKeys{
    "radius_cm", "length_cm", "half_width_cm", "cut_half_width_cm"};

// The petal's table: a station at the hub's radius (0 without a hub), then one at each
// listed radius beyond it, the rim's last.
std::vector<PetalStation> petalStations(const DishDesign &dish, const PetalPattern &pattern);

// A station's numbers in the order of petalColumnKeys, as the CSV and the workbook
// hold them.
std::array<double, petalColumnKeys.size()> petalRow(const PetalStation &station);

// The table as RFC 4180 CSV, as the profile's: a header row of petalColumnKeys, then one
// row per station, each number the shortest text that reads back to the same double.
// Raises what PetalPattern raises.
void writePetalCsv(std::ostream &out, const DishDesign &dish, const PetalRequest &request);

} // namespace orvessa
