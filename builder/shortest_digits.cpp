#include "builder/shortest_digits.h"

#include "calc/mpfr_extended.h"

#include <double-conversion/double-to-string.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace orvessa {

namespace {

int fixedLength(const ShortestDigits &shortest) {
    const int digits = shortest.length;
    if (shortest.point <= 0)
        return 2 - shortest.point + digits; // 0.000ddd
    return shortest.point < digits ? digits + 1 : shortest.point;
}

int exponentLength(const ShortestDigits &shortest) {
    const int digits = shortest.length;
    const int exponent = std::abs(shortest.point - 1);
    const int exponentDigits = exponent >= 100 ? 3 : 2;
    return digits + (digits > 1 ? 1 : 0) + 2 + exponentDigits;
}

void appendExponentForm(std::string &out, const ShortestDigits &shortest) {
    const std::string_view digits = shortest.digits();
    out += digits.front();
    if (digits.size() > 1) {
        out += '.';
        out.append(digits.substr(1));
    }
    const int exponent = shortest.point - 1;
    out += exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2)
        out += '0';
    out += magnitude;
}

// A whole number's digits, exactly: below 2^53 every whole number is a double of its
// own, so its shortest digits are all of its own, the zeros after them left out;
// beyond, from MPFR.
void appendWholeNumber(std::string &out, double value, const ShortestDigits &shortest) {
    if (std::fabs(value) < 0x1p53) {
        if (shortest.negative)
            out += '-';
        out.append(shortest.digits());
        out.append(static_cast<std::size_t>(shortest.point - shortest.length), '0');
        return;
    }
    MpfrNumber number(std::numeric_limits<double>::digits);
    mpfr_set_d(number, value, MPFR_RNDN);
    const mpfr_srcptr whole = number;
    const int length = mpfr_snprintf(nullptr, 0, "%.0RNf", whole);
    const std::size_t start = out.size();
    out.resize(start + length + 1);
    mpfr_snprintf(out.data() + start, length + 1, "%.0RNf", whole);
    out.resize(start + length);
}

void appendShortestFixed(std::string &out, const ShortestDigits &shortest) {
    const std::string_view digits = shortest.digits();
    if (shortest.negative)
        out += '-';
    if (shortest.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-shortest.point), '0');
        out += digits;
    } else {
        const auto point = static_cast<std::size_t>(shortest.point);
        out += digits.substr(0, point);
        out += '.';
        out += digits.substr(point);
    }
}

} // namespace

// Double-conversion, on every platform: libc++ 13 has no floating-point to_chars.
ShortestDigits shortestDigits(double value) {
    ShortestDigits shortest{};
    double_conversion::DoubleToStringConverter::DoubleToAscii(
        value, double_conversion::DoubleToStringConverter::SHORTEST, 0, shortest.buffer.data(),
        static_cast<int>(shortest.buffer.size()), &shortest.negative, &shortest.length,
        &shortest.point);
    if (value == 0) {
        shortest.buffer[0] = '0';
        shortest.length = 1;
        shortest.point = 1;
    }
    return shortest;
}

// Of all the fixed texts as short as the shortest digits allow, to_chars takes the
// one nearest the value: for a whole number beyond those digits, the exact one.
namespace {

void appendFixedForm(std::string &out, double value, const ShortestDigits &shortest) {
    if (shortest.point >= shortest.length)
        appendWholeNumber(out, value, shortest);
    else
        appendShortestFixed(out, shortest);
}

} // namespace

void appendFixedForm(std::string &out, double value) {
    appendFixedForm(out, value, shortestDigits(value));
}

void appendShortestForm(std::string &out, double value) {
    const ShortestDigits shortest = shortestDigits(value);
    if (fixedLength(shortest) <= exponentLength(shortest)) {
        appendFixedForm(out, value, shortest);
    } else {
        if (shortest.negative)
            out += '-';
        appendExponentForm(out, shortest);
    }
}

std::string shortestForm(double value) {
    std::string text;
    appendShortestForm(text, value);
    return text;
}

} // namespace orvessa
