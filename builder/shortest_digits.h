#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvessa {

// The shortest decimal digits that read back to the same finite double, as
// value = ±0.digits × 10^point; zero is the one digit "0" at point 1. Held in place:
// a table of numbers makes no allocation per number.
struct ShortestDigits {
    bool negative;
    std::array<char, 18> buffer; // at most 17 digits
    int length;
    int point;

    std::string_view digits() const { return {buffer.data(), static_cast<std::size_t>(length)}; }
};

ShortestDigits shortestDigits(double value);

// As std::to_chars(value, std::chars_format::fixed) writes it: the shortest digits,
// or for a value beyond them, which is a whole number, all its exact digits.
void appendFixedForm(std::string &out, double value);

// As std::to_chars(value) writes it: the fixed or the exponent form ("1e+21",
// "1.5e-07"), whichever is shorter, the fixed one when both are as long.
std::string shortestForm(double value);
void appendShortestForm(std::string &out, double value);

} // namespace orvessa
