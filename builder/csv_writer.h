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

} // namespace orvessa
