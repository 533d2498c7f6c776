#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvessa {

struct Invocation;

// What --blockage, --struts, --defocus and --rms give, as read; judged by the pattern.
struct PatternOptions {
    std::optional<double> blockageCm;
    std::optional<int> strutCount;
    double strutWidthMm = 0;
    std::optional<double> defocusMm;
    std::optional<double> rmsMm;
};

// --struts N,WIDTH_MM: a whole number, a comma, then a number read as the five values
// are (so "3,12,5" is 3 struts 12.5 mm wide where the comma is the separator).
std::string readStruts(Invocation &invocation, std::string_view given);

// Why the pattern's options cannot go with the rest, or "".
std::string patternRefusal(const Invocation &invocation);

} // namespace orvessa
