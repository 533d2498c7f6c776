#pragma once

#include <cstddef>
#include <string_view>

namespace orvessa {

// The length of the valid UTF-8 sequence at the start of text, with its code point,
// or 0 when there is none: no overlong forms, no surrogates, nothing beyond
// U+10FFFF. text must not be empty.
std::size_t utf8SequenceLength(std::string_view text, char32_t &codePoint);

// Whether all of text is valid UTF-8.
bool isUtf8(std::string_view text);

} // namespace orvessa
