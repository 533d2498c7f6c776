#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace orvessa {

// One record of RFC 4180 CSV with its CRLF; a field holding a comma, a quote, CR or
// LF is quoted, its quotes doubled.
void writeCsvRecord(std::ostream &out, std::span<const std::string_view> fields);

// The shortest text that reads back to the same double, with "." whatever the locale.
std::string shortestText(double value);

// One record of numbers, each its shortest text (which needs no quotes), with its
// CRLF, appended to `record`: a table's rows reuse one string.
void appendNumberRecord(std::string &record, std::span<const double> values);

// A table of numbers after its header row, each row a range of doubles.
template <class Rows>
void writeNumberTable(std::ostream &out, std::span<const std::string_view> header,
                      const Rows &rows) {
    writeCsvRecord(out, header);
    std::string record;
    for (const auto &row : rows) {
        record.clear();
        appendNumberRecord(record, row);
        out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
}

} // namespace orvessa
