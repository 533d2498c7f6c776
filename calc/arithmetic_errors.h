#pragma once

namespace orvessa::detail {

// Out of line, so that the inline arithmetic stays small.
[[noreturn]] void raiseInvalidOp();
[[noreturn]] void raiseZeroDivide();
[[noreturn]] void raiseOverflow();

} // namespace orvessa::detail
