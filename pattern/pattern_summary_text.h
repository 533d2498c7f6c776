#pragma once

#include "pattern/dish_pattern.h"

#include <ostream>

namespace orvessa {

// The pattern's figures, one "key: value" line each as the summary writes its own:
// angles to 0.001°, levels and efficiencies to 0.01, lengths to 0.1 mm.
void writePatternSummary(std::ostream &out, const PatternFigures &figures);

} // namespace orvessa
