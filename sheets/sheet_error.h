#pragma once

#include "calc/errors.h"
#include "tiling/tiling_error.h"

#include <string>

namespace orvessa::sheets {

// The pages could not be painted; the message says at which step.
class ESheetPaintError : public CalcError {
  public:
    explicit ESheetPaintError(const std::string &step)
        : CalcError("ESheetPaintError", "型紙のページを描けません: " + step) {}
};

} // namespace orvessa::sheets
