#pragma once

#include "builder/feed_option.h"

#include <array>
#include <string_view>

namespace orvessa {

// The page offers the feed as the console takes it: by q, or by its -10 dB or -3 dB
// width; the script names them by their place here.
inline constexpr std::array feedMeasures{FeedMeasure::q, FeedMeasure::beamwidth10Deg,
                                         FeedMeasure::beamwidth3Deg};

// The feed's q from its measure's place and its box's text.
inline double feedQOfBox(int measure, std::string_view text, std::string_view separator) {
    return feedQOfText(feedMeasures.at(static_cast<std::size_t>(measure)), text, separator);
}

} // namespace orvessa
