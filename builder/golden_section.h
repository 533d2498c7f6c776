#pragma once

#include <cmath>

namespace orvessa {

// Golden sections of [low, high], 100 of them (down to long double resolution), for a
// function with one maximum there, or none inside, when the end it rises to is taken.
template <class Real, class Function>
Real argumentOfMaximum(const Function &f, Real low, Real high) {
    const Real shrink = (std::sqrt(Real(5)) - 1) / 2;
    Real left = high - shrink * (high - low);
    Real right = low + shrink * (high - low);
    Real leftValue = f(left);
    Real rightValue = f(right);
    for (int i = 0; i < 100; ++i) {
        if (leftValue < rightValue) {
            low = left;
            left = right;
            leftValue = rightValue;
            right = low + shrink * (high - low);
            rightValue = f(right);
        } else {
            high = right;
            right = left;
            rightValue = leftValue;
            left = high - shrink * (high - low);
            leftValue = f(left);
        }
    }
    return (low + high) / 2;
}

} // namespace orvessa
