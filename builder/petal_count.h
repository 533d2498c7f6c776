#pragma once

#include <optional>
#include <string_view>

namespace orvessa {

// A petal count as every front reads its text: the whole text is a whole number in
// decimal digits, a "+" allowed before them as a number of the five may have one,
// nothing else; the range is the pattern's to judge (EPetalCount).
//   "12" -> 12, "+12" -> 12, "012" -> 12, "0" -> 0
//   "-3", "12.7", "1e1", " 12", "12 ", "", "99999999999" -> none
std::optional<int> wholePetalCount(std::string_view text) noexcept;

// The same, or EConvertError quoting the text: "'12.7' は整数ではありません".
int petalCountOf(std::string_view text);

} // namespace orvessa
