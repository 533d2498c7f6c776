#pragma once

#include "calc/errors.h"

#include <string>

namespace orvessa::sheets {

// A template too large to tile: more windows onto it than anyone would print. The
// grid's windows are counted, printed pages or not, as the planning needs them all.
class ETooManySheets : public CalcError {
  public:
    ETooManySheets(long windows, long limit)
        : CalcError("ETooManySheets", "型紙を敷き詰める格子のページ枠 (印刷しない枠も含む) が " +
                                          std::to_string(windows) + " 枚で、上限の " +
                                          std::to_string(limit) +
                                          " 枚を超えます: 直径を小さくしてください") {}
};

} // namespace orvessa::sheets
