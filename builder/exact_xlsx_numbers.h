#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace orvessa {

// libxlsxwriter 1.1 prints a number cell with "%.16G", and sixteen digits do not
// always read back as the same double; and it names Excel as the application that
// wrote the file. Copies the workbook at `drafted` to `exact` with the first sheet's
// number cells holding `texts` in the order the cells come and Orvessa as the
// application, and returns the copy's bytes. Raises EXlsxWriteError.
std::string finishedWorkbook(const std::filesystem::path &drafted,
                             const std::filesystem::path &exact,
                             std::span<const std::string> texts);

} // namespace orvessa
