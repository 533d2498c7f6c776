#pragma once

#include <string>
#include <string_view>

namespace orvessa {

// The text made safe for one line of a terminal: control characters become \n, \r,
// \t or \xNN (C1 controls \u0080 to \u009f), a backslash \\, and each byte that is
// not part of valid UTF-8 \xNN. Other valid UTF-8, Japanese included, stays as it is.
std::string escapeForTerminal(std::string_view text);

} // namespace orvessa
