#pragma once

#include <string_view>

namespace orvessa {

// The usage line of the pattern's modes.
std::string_view patternSynopsis();

// What they print, the model behind it and what it leaves out.
std::string_view patternHelp();

} // namespace orvessa
