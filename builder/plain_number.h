#pragma once

#include <string>

namespace orvessa {

// Numbers for files other programs read (SVG, DXF): "." whatever the locale, no
// exponent, no "-0", and the shortest text that reads back to the same double.
void appendPlainNumber(std::string &out, double value);

// The same, as a text of its own.
std::string plainNumber(double value);

// With exactly `decimals` decimals, rounded to nearest, "." whatever the locale; a
// value that rounds to zero is written as zero, never "-0.000".
std::string fixedNumber(double value, int decimals);

} // namespace orvessa
