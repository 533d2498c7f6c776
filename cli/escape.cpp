#include "cli/escape.h"

#include "calc/utf8.h"

#include <cstdio>

namespace orvessa {

namespace {

std::string hexEscape(const char *prefix, unsigned value, int digits) {
    char text[12];
    std::snprintf(text, sizeof text, "%s%0*x", prefix, digits, value);
    return text;
}

std::string escapedControl(char32_t c) {
    switch (c) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\\':
        return "\\\\";
    }
    if (c < 0x80)
        return hexEscape("\\x", c, 2);
    return hexEscape("\\u", c, 4);
}

// Bidirectional controls reorder what the terminal shows after them, so an echoed
// input could make the line read other than it is.
bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool needsEscape(char32_t c) {
    return c < 0x20 || c == 0x7F || c == '\\' || (c >= 0x80 && c <= 0x9F) || isBidiControl(c);
}

} // namespace

std::string escapeForTerminal(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        char32_t c;
        const std::size_t length = utf8SequenceLength(text, c);
        if (length == 0) {
            escaped += hexEscape("\\x", static_cast<unsigned char>(text[0]), 2);
            text.remove_prefix(1);
            continue;
        }
        if (needsEscape(c))
            escaped += escapedControl(c);
        else
            escaped.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return escaped;
}

} // namespace orvessa
