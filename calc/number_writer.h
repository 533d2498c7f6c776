#pragma once

#include <string>
#include <string_view>

namespace orvessa {

// Writes a finite value with one decimal, right-aligned in `width` characters
// (a longer text is never cut), as "%<width>.1f" does here:
//
// the value is first rounded to 18 significant digits (ties to even), and that
// digit string is then rounded to one decimal by the digit after it alone, five
// and up going away from zero; zero never carries a minus sign.
//
//   0.25 -> "0.3"   2.25 -> "2.3"   9.96 -> "10.0"   -0.04 -> "0.0"   -12.5 -> "-12.5"
//   0.2499999999999999999722444 (the double below 0.25) -> "0.2"
//
// From 10^18 on the fixed form would show invented digits, so such a value is
// written in exponent form with its 18 significant digits, trailing zeros dropped:
//
//   1e18 -> "1.0E+18"   1.25e20 -> "1.25E+20"   -1.5e300 -> "-1.50000000000000008E+300"
std::string formatOneDecimal(double value, int width, std::string_view separator);

// The same text, appended to `out`.
void appendOneDecimal(std::string &out, double value, int width, std::string_view separator);

// The same text, by way of the 18-digit string in every case: slower, and kept as
// the reference that formatOneDecimal is checked against.
std::string formatOneDecimalBy18Digits(double value, int width, std::string_view separator);

// formatOneDecimal with the current decimal separator.
std::string formatOneDecimal(double value, int width);

} // namespace orvessa
