#pragma once

#include <optional>

namespace orvessa {

// The struts a box's number gives, where the window and the page take 0 for none: a
// count that is not whole is refused (EPatternRequest); one far out of range is kept
// out of range, for checkPatternRequest to refuse as the console's --struts is.
std::optional<int> strutCountOf(double count);

} // namespace orvessa
