#pragma once

#include "builder/feed_pattern.h"

#include <array>

namespace orvessa {

// The page offers the feed as the window's dialog does: by q (0) or by its -10 dB
// width (1).
inline constexpr std::array feedMeasures{FeedMeasure::q, FeedMeasure::beamwidth10Deg};

} // namespace orvessa
