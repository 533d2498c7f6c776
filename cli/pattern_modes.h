#pragma once

#include "cli/options.h"

#include <ostream>

namespace orvessa {

// --pattern and --pattern-curve: the dish's far field from its feed. All of it is
// worked out before the first byte is written.
void runPatternMode(const Invocation &invocation, std::ostream &out);
void runPatternCurveMode(const Invocation &invocation, std::ostream &out);

} // namespace orvessa
