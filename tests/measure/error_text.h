#pragma once

#include "calc/errors.h"

#include <string>

namespace orvessa::test {

// "Kind: message" of the CalcError that run raises, NULs and all, or "" when it
// raises none.
template <typename Run> std::string errorOf(Run run) {
    try {
        run();
    } catch (const CalcError &error) {
        return std::string(error.kind()) + ": " + std::string(error.message());
    }
    return "";
}

} // namespace orvessa::test
