#pragma once

#include <numbers>

namespace orvessa {

inline double degreesFrom(double radians) {
    return radians * (180 / std::numbers::pi);
}

} // namespace orvessa
