#include "ui/box_numbers.h"

#include "builder/plain_number.h"
#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "calc/number_reader.h"

#include <QLineEdit>

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace {

QString withSeparator(QString text) {
    return text.replace(QLatin1Char('.'), QString::fromStdString(orvessa::decimalSeparator()));
}

bool readsBackTo(const std::string &text, double value) {
    const orvessa::ReadResult read = orvessa::readNumber(text, ".");
    return read.valid && orvessa::toDouble(read.value) == value;
}

// The value rounded to `digits` significant digits, written as to_chars writes its
// shortest text: without an exponent unless that is longer.
std::string roundedText(double value, int digits) {
    std::array<char, 40> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, digits - 1);
    const std::string_view scientific(buffer.data(), written.ptr);
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), written.ptr, exponent);
    std::string mantissa;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9')
            mantissa += c;
    std::string fixed = value < 0 ? "-" : "";
    if (exponent >= digits - 1)
        fixed += mantissa + std::string(std::size_t(exponent - digits + 1), '0');
    else if (exponent >= 0)
        fixed += mantissa.substr(0, std::size_t(exponent + 1)) + '.' +
                 mantissa.substr(std::size_t(exponent + 1));
    else
        fixed += "0." + std::string(std::size_t(-exponent - 1), '0') + mantissa;
    return fixed.size() <= scientific.size() ? fixed : std::string(scientific);
}

} // namespace

double numberIn(const QLineEdit &box) {
    const std::string text = box.text().toStdString();
    try {
        return orvessa::toDouble(orvessa::StrToFloat(text));
    } catch (const orvessa::EConvertError &) {
        const std::string separator = orvessa::decimalSeparator();
        const std::string other = separator == "." ? "," : ".";
        std::string explanation =
            "は浮動小数点数ではありません (" + box.accessibleName().toStdString();
        if (orvessa::readNumber(text, other).valid)
            explanation += ": 小数点には \"" + separator + "\" を使います";
        throw orvessa::CalcError("EConvertError", text, explanation + ")");
    }
}

QString localFixed(double value, int decimals) {
    return withSeparator(QString::fromStdString(orvessa::fixedNumber(value, decimals)));
}

// The reader rounds in extended precision before the double, so the shortest text
// that strtod reads back may come back a unit off (0.3451766642392258). At 17 digits
// the text lies far nearer the double than any rounding of the reader's reaches.
QString boxText(double value) {
    for (int digits = 1;; ++digits) {
        const std::string text = roundedText(value, digits);
        if (digits == std::numeric_limits<double>::max_digits10 || readsBackTo(text, value))
            return withSeparator(QString::fromStdString(text));
    }
}

QString roundedBoxText(double value, int digits) {
    return withSeparator(QString::fromStdString(roundedText(value, digits)));
}
