#pragma once

#include "measure/measured_points.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

// The points of a points file, "-" naming standard input, read as it arrives: a
// file that cannot be read raises EInOutError with its path and the system's
// reason, one past the reader's limits ETooLarge as soon as it passes them.
std::vector<MeasuredPoint> readPointsFile(std::string_view path);

// The whole text of a points file, for a window to show, refused as the points are
// past the limits on bytes and line length.
std::string readPointsText(std::string_view path);

} // namespace orvessa
