#pragma once

#include "builder/double_double.h"
#include "builder/mpfr_enclosure.h"

#include <optional>

namespace orvessa {

// The double nearest every real within `error` of approximation, when they all have
// the same nearest double; nothing when they straddle a midpoint between two doubles,
// or when the approximation lies too near the ends of the double range for its
// bound to hold. An exact zero (error 0) is zero.
std::optional<double> certainRounding(DoubleDouble approximation, double error);

// The same for every real between the enclosure's ends.
std::optional<double> certainRounding(const Enclosure &enclosure);

// The double nearest function(x) for an MPFR function that rounds correctly (cos,
// sin, tan), as MPFR rounds it: alike on every machine, unlike the C library's.
double nearestOf(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x);

// Ziv's strategy: the formula evaluated on enclosures of growing precision until its
// exact value has one nearest double. A value that is exactly a double or a midpoint
// is reached exactly at some precision, every other value is left with one
// neighbour, so the loop ends.
template <class Formula> double roundedOnce(Formula formula) {
    const MpfrStateGuard guard;
    for (mpfr_prec_t precision = 128;; precision *= 2)
        if (const std::optional<double> rounded = certainRounding(formula(precision)))
            return *rounded;
}

// The fast approximation when its rounding is certain, else Ziv's strategy in MPFR.
template <class Formula>
double roundedOnce(DoubleDouble approximation, double error, Formula formula) {
    if (const std::optional<double> rounded = certainRounding(approximation, error))
        return *rounded;
    return roundedOnce(formula);
}

} // namespace orvessa
