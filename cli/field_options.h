#pragma once

#include "calc/errors.h"

#include <string>

namespace orvessa {

// An error's message as the console prints it: a field the console fills from an
// option is named with that option beside it ("ハブの半径 (--hub) は…").
std::string consoleMessage(const CalcError &error);

} // namespace orvessa
