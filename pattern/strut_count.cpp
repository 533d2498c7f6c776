#include "pattern/strut_count.h"

#include "pattern/pattern_errors.h"

#include <algorithm>
#include <cmath>

namespace orvessa {

std::optional<int> strutCountOf(double count) {
    if (count == 0)
        return std::nullopt;
    if (count != std::floor(count))
        throw EPatternRequest("支柱の数", "整数");
    return static_cast<int>(std::clamp(count, -1.0, 1000.0));
}

} // namespace orvessa
