#pragma once

#include <cmath>
#include <limits>

namespace orvessa {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Orvessa needs long double to be the 80-bit x87 extended format "
              "(64-bit significand), as g++ gives on x86 and x86-64");

// An intermediate result in 80-bit extended precision. Each operation rounds once
// to nearest and then checks its result, so that an invalid operation, a division
// by zero or an overflow raises EInvalidOp, EZeroDivide or EOverflow at the very
// operation that caused it. Underflow is silent. Operands are always finite: no
// operation lets an infinity or a NaN out.
struct Ext {
    long double value;

    constexpr Ext(long double v) : value(v) {}
    constexpr Ext(double v) : value(v) {}
    constexpr Ext(int v) : value(v) {}
};

namespace detail {
[[noreturn]] void raiseInvalidOp();
[[noreturn]] void raiseZeroDivide();
[[noreturn]] void raiseOverflow();

inline Ext checked(long double result) {
    if (std::isnan(result))
        raiseInvalidOp();
    if (std::isinf(result))
        raiseOverflow();
    return result;
}
} // namespace detail

inline Ext operator+(Ext a, Ext b) {
    return detail::checked(a.value + b.value);
}

inline Ext operator*(Ext a, Ext b) {
    return detail::checked(a.value * b.value);
}

inline Ext operator/(Ext a, Ext b) {
    if (b.value == 0) {
        if (a.value == 0)
            detail::raiseInvalidOp();
        detail::raiseZeroDivide();
    }
    return detail::checked(a.value / b.value);
}

// Assignment to a named quantity: rounds to double; beyond the double range raises
// EOverflow, below it becomes a denormal or zero.
inline double toDouble(Ext a) {
    const double rounded = static_cast<double>(a.value);
    if (std::isinf(rounded))
        detail::raiseOverflow();
    return rounded;
}

// log10(2) * log2(x) in one x87 instruction; zero raises EZeroDivide, a negative
// argument EInvalidOp.
Ext Log10(Ext x);

// Pi rounded to nearest with a 64-bit significand.
inline constexpr long double piExtended = 0xC90FDAA22168C235p-62L;

} // namespace orvessa
