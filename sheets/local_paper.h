#pragma once

#include <QPageSize>

namespace orvessa::sheets {

// The paper of the locale's LC_PAPER (as LC_ALL, LC_PAPER and LANG name it): Letter
// where its sheet is Letter's 279 x 216 mm, A4 for any other sheet and where the
// locale is not installed.
QPageSize localPaper();

} // namespace orvessa::sheets
