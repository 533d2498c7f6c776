#pragma once

#include "builder/design_errors.h"
#include "builder/size_limits.h"
#include "builder/workable_values.h"

#include <initializer_list>

namespace orvessa {

// The boxes of the measured-dish pages, named as the window labels them.
namespace box {
inline constexpr const char *diameter = "直径";
inline constexpr const char *width = "幅";
inline constexpr const char *height = "高さ";
inline constexpr const char *depth = "深さ";
inline constexpr const char *points = "実測点";
} // namespace box

inline void requirePositiveBox(double value, const char *name) {
    if (!(value > 0))
        throw ENotPhysical(name, "正の数");
}

} // namespace orvessa

namespace orvessa {

// A reading the formulas square, refused as too small to compute with when its
// square is no normal double, as the summary refuses a dish.
inline void requireSquarable(double value, const char *name) {
    requireWorkable(value * value, name);
}

// The figures as printed, none with more than 18 digits before its point; a longer
// one names the box that made it so, beyond the double range too.
inline void requireShortFigures(std::initializer_list<long double> figures, const char *name) {
    for (const long double figure : figures)
        requireShort(figure, name);
}

} // namespace orvessa
