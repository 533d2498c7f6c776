// A CSV of the program's as a spreadsheet's import reads it.
#pragma once

#include "tests/cli/calc_process.h"
#include "tests/cli/text_checks.h"

#include <cstdio>

namespace orvessa::test {

// The header row as it is, then each row's numbers as Python reads them, tab
// separated; empty when the strict reader refuses the text.
inline std::vector<std::string> spreadsheetRows(const std::string &csv) {
    const std::string path = writeTemporary(csv);
    const CalcRun read =
        runProgram("/usr/bin/python3", {ORVESSA_CSV_READER, path}, {}, Stdout::captured);
    std::remove(path.c_str());
    EXPECT_EQ(read.status, 0) << read.err;
    return read.status == 0 ? split(read.out, '\n') : std::vector<std::string>{};
}

} // namespace orvessa::test
