#include "number_writer.h"

#include "decimal_separator.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace orvessa {

namespace {

constexpr int significantDigits = 18;
constexpr double exponentFormFrom = 1e18;

// |value| as d.ddddddddddddddddd x 10^exponent, correctly rounded, ties to even.
struct DecimalDigits {
    char digits[significantDigits];
    int exponent;

    // The digit standing for 10^power, zero outside the 18 digits.
    int digitAt(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < significantDigits ? digits[index] - '0' : 0;
    }
};

DecimalDigits toDecimalDigits(double magnitude) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                      std::chars_format::scientific, significantDigits - 1);
    DecimalDigits decimal{};
    decimal.digits[0] = text[0];
    std::copy(text + 2, text + 1 + significantDigits, decimal.digits + 1);
    const char *exponent = text + significantDigits + 2; // past "e"
    std::from_chars(exponent + (*exponent == '+'), result.ptr, decimal.exponent);
    return decimal;
}

std::string fixedForm(std::uint64_t tenths, bool negative, std::string_view separator) {
    std::string text = negative && tenths != 0 ? "-" : "";
    text += std::to_string(tenths / 10);
    text += separator;
    text += static_cast<char>('0' + tenths % 10);
    return text;
}

std::uint64_t tenthsOf(const DecimalDigits &decimal) {
    std::uint64_t tenths = 0;
    for (int power = std::max(decimal.exponent, -1); power >= -1; --power)
        tenths = tenths * 10 + decimal.digitAt(power);
    return decimal.digitAt(-2) >= 5 ? tenths + 1 : tenths;
}

// Below 10^18, rounding ten times the value half away from zero gives the same as
// rounding through 18 digits: a double that is not exactly on a ".x5" boundary
// stays more than ulp / 20 > |value| * 5.5e-18 away from it, while the 18-digit
// rounding moves it by at most half a unit in the 18th digit, <= |value| * 5e-18.
// 10 * |value| < 2^64 is exact in extended.
std::uint64_t tenthsOf(double magnitude) {
    const long double scaled = 10.0L * magnitude;
    const auto whole = static_cast<std::uint64_t>(scaled);
    return scaled - whole >= 0.5L ? whole + 1 : whole;
}

std::string exponentForm(const DecimalDigits &decimal, bool negative, std::string_view separator) {
    std::string_view digits(decimal.digits, significantDigits);
    const std::size_t lastNonZero = std::max<std::size_t>(digits.find_last_not_of('0'), 1);
    std::string text = negative ? "-" : "";
    text += digits[0];
    text += separator;
    text += digits.substr(1, lastNonZero);
    text += "E+";
    text += std::to_string(decimal.exponent);
    return text;
}

std::string padLeft(std::string text, int width, std::string_view separator) {
    const int characters = static_cast<int>(text.size() - separator.size()) + 1;
    if (characters < width)
        text.insert(0, width - characters, ' ');
    return text;
}

} // namespace

std::string formatOneDecimal(double value, int width, std::string_view separator) {
    assert(std::isfinite(value));
    const double magnitude = std::fabs(value);
    const bool negative = std::signbit(value);
    std::string text = magnitude < exponentFormFrom
                           ? fixedForm(tenthsOf(magnitude), negative, separator)
                           : exponentForm(toDecimalDigits(magnitude), negative, separator);
    return padLeft(std::move(text), width, separator);
}

std::string formatOneDecimalBy18Digits(double value, int width, std::string_view separator) {
    assert(std::isfinite(value));
    const DecimalDigits decimal = toDecimalDigits(std::fabs(value));
    const bool negative = std::signbit(value);
    std::string text = decimal.exponent >= significantDigits
                           ? exponentForm(decimal, negative, separator)
                           : fixedForm(tenthsOf(decimal), negative, separator);
    return padLeft(std::move(text), width, separator);
}

std::string formatOneDecimal(double value, int width) {
    return formatOneDecimal(value, width, decimalSeparator());
}

} // namespace orvessa
