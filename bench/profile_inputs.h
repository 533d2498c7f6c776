#pragma once

#include <array>
#include <string>

namespace orvessa::bench {

// Diameter, F/D, step, efficiency and frequency texts giving a profile of `lines`
// lines: R = lines - 1 with a step of 1.
inline std::array<std::string, 5> profileInputs(long lines) {
    return {std::to_string(2 * (lines - 1)), "0.5", "1", "50", "2.401"};
}

} // namespace orvessa::bench
