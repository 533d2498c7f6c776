#include "builder/csv_writer.h"

#include "builder/shortest_digits.h"

namespace orvessa {

namespace {

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

void writeQuoted(std::ostream &out, std::string_view field) {
    out << '"';
    for (const char c : field) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

} // namespace

void writeCsvRecord(std::ostream &out, std::span<const std::string_view> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out << ',';
        if (needsQuotes(fields[i]))
            writeQuoted(out, fields[i]);
        else
            out << fields[i];
    }
    out << "\r\n";
}

std::string shortestText(double value) {
    return shortestForm(value);
}

void appendNumberRecord(std::string &record, std::span<const double> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            record += ',';
        appendShortestForm(record, values[i]);
    }
    record += "\r\n";
}

} // namespace orvessa
