#include "number_reader.h"

#include "decimal_separator.h"
#include "errors.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvessa {

namespace {

// Powers of ten rounded to nearest extended; strtold is correctly rounded and
// needs no decimal point for these texts, so the C locale does not matter.
template <std::size_t Count> std::array<long double, Count> powersOfTen(int stride) {
    std::array<long double, Count> powers{};
    for (std::size_t i = 0; i < Count; ++i)
        powers[i] = std::strtold(("1e" + std::to_string(stride * i)).c_str(), nullptr);
    return powers;
}

struct PowerTables {
    std::array<long double, 32> units = powersOfTen<32>(1);
    std::array<long double, 16> thirtyTwos = powersOfTen<16>(32);
    // 10^5120 and beyond exceed the extended range.
    std::array<long double, 10> fiveTwelves = powersOfTen<10>(512);
};

const PowerTables &powerTables() {
    static const PowerTables tables;
    return tables;
}

long double scaleByPowerOfTen(long double value, long long power) {
    const PowerTables &tables = powerTables();
    const unsigned long long magnitude = power < 0 ? -static_cast<unsigned long long>(power)
                                                   : static_cast<unsigned long long>(power);
    const unsigned long long bigIndex = magnitude / 512;
    const long double factors[] = {
        tables.units[magnitude % 32],
        tables.thirtyTwos[(magnitude / 32) % 16],
        bigIndex < tables.fiveTwelves.size() ? tables.fiveTwelves[bigIndex] : HUGE_VALL,
    };
    for (const long double factor : factors)
        value = power > 0 ? value * factor : value / factor;
    return value;
}

class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool atDigit() const { return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    bool at(std::string_view token) const { return text_.substr(pos_).starts_with(token); }
    int takeDigit() { return text_[pos_++] - '0'; }

    bool take(std::string_view token) {
        if (!at(token))
            return false;
        pos_ += token.size();
        return true;
    }

    bool takeSign() {
        if (take("-"))
            return true;
        take("+");
        return false;
    }

    void skipBlanks() {
        while (take(" ")) {
        }
    }

    long long accumulateDigits(long double &value) {
        long long count = 0;
        for (; atDigit(); ++count) {
            value = value * 10;
            value = value + takeDigit();
        }
        return count;
    }

    long exponent() {
        const bool negative = takeSign();
        long exponent = 0;
        while (atDigit() && exponent < 500)
            exponent = exponent * 10 + takeDigit();
        return negative ? -exponent : exponent;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

constexpr ReadResult invalid{0, false};

} // namespace

ReadResult readNumber(std::string_view text, std::string_view separator) noexcept {
    Cursor cursor(text);
    cursor.skipBlanks();
    const bool negative = cursor.takeSign();
    if (!cursor.atDigit() && !cursor.at(separator))
        return invalid;

    long double value = 0;
    cursor.accumulateDigits(value);
    const long long fractionDigits = cursor.take(separator) ? cursor.accumulateDigits(value) : 0;
    const long exponent = cursor.take("e") || cursor.take("E") ? cursor.exponent() : 0;
    cursor.skipBlanks();
    if (!cursor.atEnd())
        return invalid;

    value = scaleByPowerOfTen(value, exponent - fractionDigits);
    if (negative)
        value = -value;
    if (!std::isfinite(value))
        return invalid;
    return {value, true};
}

Ext StrToFloat(std::string_view text) {
    const ReadResult result = readNumber(text, decimalSeparator());
    if (!result.valid)
        throw EConvertError(text);
    return Ext(result.value);
}

} // namespace orvessa
