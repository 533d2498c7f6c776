#include "measure/measured_points.h"

#include "calc/number_reader.h"
#include "calc/utf8.h"
#include "measure/measure_errors.h"

#include <algorithm>
#include <optional>

namespace orvessa {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view utf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};
constexpr const char *notText = "は UTF-8 のテキストではありません";
constexpr std::string_view blanks = " \t";
constexpr std::size_t longestQuote = 60;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The line without its comment and its blanks.
std::string_view contentOf(std::string_view line) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return trimmed(line.substr(0, line.find('#')));
}

// A line quoted in an error stays short, cut where a UTF-8 character begins.
std::string quoteOf(std::string_view line) {
    if (line.size() <= longestQuote)
        return std::string(line);
    std::size_t end = longestQuote;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return std::string(line.substr(0, end)) + "...";
}

std::optional<double> numberOf(std::string_view text, std::string_view separator,
                               bool &outOfRange) {
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    const ReadResult read = readNumber(text, separator);
    if (!read.valid)
        return std::nullopt;
    try {
        return toDouble(read.value);
    } catch (const CalcError &) {
        outOfRange = true;
        return std::nullopt;
    }
}

struct TwoFields {
    std::string_view first;
    std::string_view second;
    bool found = false;
};

// The two fields of a line split at its one separator (any of separators), or
// nothing when it has not exactly two.
TwoFields splitOnce(std::string_view line, std::string_view separators) {
    const std::size_t at = line.find_first_of(separators);
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = trimmed(line.substr(at + 1));
    if (rest.find_first_of(separators) != std::string_view::npos)
        return {};
    return {trimmed(line.substr(0, at)), rest, true};
}

TwoFields fieldsOf(std::string_view line) {
    if (line.find(',') != std::string_view::npos)
        return splitOnce(line, ",");
    const std::size_t at = line.find_first_of(blanks);
    if (at == std::string_view::npos)
        return {};
    return {line.substr(0, at), trimmed(line.substr(at)), true};
}

bool readsWithComma(std::string_view first, std::string_view second) {
    bool outOfRange = false;
    return numberOf(first, ",", outOfRange) && numberOf(second, ",", outOfRange);
}

// "1,5 2,5" and "1,5;2,5", or "1,5,2,5" read as two numbers with comma decimals.
bool holdsCommaDecimals(std::string_view line) {
    const TwoFields split = splitOnce(line, " \t;");
    if (split.found && readsWithComma(split.first, split.second))
        return true;
    if (std::count(line.begin(), line.end(), ',') != 3)
        return false;
    const std::size_t middle = line.find(',', line.find(',') + 1);
    return readsWithComma(line.substr(0, middle), line.substr(middle + 1));
}

// NUL never stands in text; a UTF-16 file has one beside each ASCII character.
bool isText(std::string_view line) {
    return line.find('\0') == std::string_view::npos && isUtf8(line);
}

bool beginsLikeANumber(std::string_view line) {
    const char c = line.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

MeasuredPoint pointOf(std::string_view line, std::size_t lineNumber) {
    const TwoFields fields = fieldsOf(line);
    bool outOfRange = false;
    if (fields.found) {
        const std::optional<double> r = numberOf(fields.first, ".", outOfRange);
        const std::optional<double> z = numberOf(fields.second, ".", outOfRange);
        if (r && z)
            return {*r, *z};
    }
    if (!isText(line))
        throw EBadPoint(lineNumber, notText, quoteOf(line));
    if (outOfRange)
        throw EBadPoint(lineNumber, "の数は範囲を超えます", quoteOf(line));
    if (holdsCommaDecimals(line))
        throw EBadPoint(lineNumber, "の小数点はコンマです (点の数は \".\" で書いてください)",
                        quoteOf(line));
    throw EBadPoint(lineNumber, "は r z の二つの数ではありません", quoteOf(line));
}

} // namespace

ETooLarge pointsTextTooLarge() {
    return ETooLarge("点の表が上限の " + std::to_string(mostPointsBytes) + " バイト");
}

void TextLimits::add(std::string_view piece) {
    bytes_ += piece.size();
    if (bytes_ > mostPointsBytes)
        throw pointsTextTooLarge();
    while (!piece.empty()) {
        const std::size_t end = std::min(piece.find('\n'), piece.size());
        lineBytes_ += end;
        if (lineBytes_ > mostLineBytes)
            throw ETooLarge(std::to_string(lineNumber_) + " 行目が上限の " +
                            std::to_string(mostLineBytes) + " バイト");
        if (end == piece.size())
            return;
        lineBytes_ = 0;
        ++lineNumber_;
        piece.remove_prefix(end + 1);
    }
}

void PointsReader::add(std::string_view piece) {
    limits_.add(piece);
    for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos;) {
        if (partial_.empty()) {
            takeLine(piece.substr(0, end));
        } else {
            partial_.append(piece.substr(0, end));
            takeLine(partial_);
            partial_.clear();
        }
        piece.remove_prefix(end + 1);
    }
    partial_.append(piece);
}

std::vector<MeasuredPoint> PointsReader::finish() {
    if (!partial_.empty())
        takeLine(partial_);
    partial_.clear();
    return std::move(points_);
}

void PointsReader::takeLine(std::string_view line) {
    if (++lineNumber_ == 1) {
        for (const std::string_view mark : utf16Marks)
            if (line.starts_with(mark))
                throw EBadPoint(1, std::string(notText) + " (UTF-16 です)", quoteOf(line));
        if (line.starts_with(byteOrderMark))
            line.remove_prefix(byteOrderMark.size());
    }
    const std::string_view content = contentOf(line);
    if (content.empty())
        return;
    // Names are text; a first line of binary bytes is no header.
    const bool columnNames = firstContent_ && !beginsLikeANumber(content) &&
                             content.find('\0') == std::string_view::npos;
    firstContent_ = false;
    if (columnNames)
        return;
    if (points_.size() == mostPoints)
        throw ETooLarge("点が上限の " + std::to_string(mostPoints) + " 個");
    points_.push_back(pointOf(content, lineNumber_));
}

std::vector<MeasuredPoint> readMeasuredPoints(std::string_view text) {
    PointsReader reader;
    reader.add(text);
    return reader.finish();
}

} // namespace orvessa
