#pragma once

#include <string>

namespace orvessa {

// The one character (UTF-8 encoded) between the integer part and the fraction when
// numbers are read and written. It starts as ".".
const std::string &decimalSeparator();
void setDecimalSeparator(std::string separator);

// The separator of the user's LC_NUMERIC locale (LC_ALL, LC_NUMERIC, LANG), or "."
// when the locale is unknown or gives none. Reads the environment only: the C
// library's own global locale is left as it is.
std::string localeDecimalSeparator();

} // namespace orvessa
