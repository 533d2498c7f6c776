#pragma once

#include <numbers>

namespace orvessa {

inline long double degreesFrom(long double radians) {
    return radians * (180 / std::numbers::pi_v<long double>);
}

} // namespace orvessa
