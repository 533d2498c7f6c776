/*
 * Parses a petal count strictly, one function returning an empty optional on failure and the other
 * turning that into an exception.
 */
#include "builder/petal_count.h"

#include "calc/errors.h"

#include <charconv>
#include <system_error>

namespace orvessa {

namespace {

class EPetalCountText : public CalcError {
  public:
    explicit EPetalCountText(std::string_view text)
        : CalcError("EConvertError", text, "は整数ではありません") {}
};

} // namespace

std::optional<int> wholePetalCount(std::string_view text) noexcept {
    // from_chars refuses a plus sign but accepts a minus, so one plus is dropped here and a
    // leading minus is refused below, which also stops "+-3".
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    int count = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, count);
    if (digits.empty() || digits.front() == '-' || error != std::errc() || stop != end)
        return std::nullopt;
    return count;
}

int petalCountOf(std::string_view text) {
    const std::optional<int> count = wholePetalCount(text);
    if (!count)
        throw EPetalCountText(text);
    return *count;
}

} // namespace orvessa
