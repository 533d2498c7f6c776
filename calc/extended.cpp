#include "extended.h"

#include "errors.h"

#include <cmath>

#if !defined(__x86_64__) && !defined(__i386__)
#error "Log10 uses the x87 instruction fyl2x"
#endif

namespace orvessa {

namespace detail {

void raiseInvalidOp() {
    throw EInvalidOp();
}
void raiseZeroDivide() {
    throw EZeroDivide();
}
void raiseOverflow() {
    throw EOverflow();
}

} // namespace detail

Ext Log10(Ext x) {
    if (x.value == 0)
        detail::raiseZeroDivide();
    if (x.value < 0)
        detail::raiseInvalidOp();
    long double result;
    asm("fldlg2\n\tfxch\n\tfyl2x" : "=t"(result) : "0"(x.value) : "st(1)");
    return detail::checked(result);
}

} // namespace orvessa
