#pragma once

#include "cli/options.h"

#include <string_view>

namespace orvessa {

// The usage lines of the modes for a dish one already has.
std::string_view measureSynopsis();

// The one usage line of such a mode, for its refused arguments; "" for another mode.
std::string_view measureUsage(Mode mode);

// What those modes print and when --tilt is worth it.
std::string_view measureHelp();

} // namespace orvessa
