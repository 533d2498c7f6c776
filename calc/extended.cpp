#include "extended.h"

#include "errors.h"

#include <cmath>

#if !defined(__x86_64__) && !defined(__i386__)
#error "Log10 uses the x87 instruction fyl2x"
#endif

namespace orvessa {

namespace {

Ext checked(long double result) {
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return Ext(result);
}

} // namespace

Ext operator+(Ext a, Ext b) {
    return checked(a.value + b.value);
}

Ext operator*(Ext a, Ext b) {
    return checked(a.value * b.value);
}

Ext operator/(Ext a, Ext b) {
    if (b.value == 0) {
        if (a.value == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checked(a.value / b.value);
}

double toDouble(Ext a) {
    const double rounded = static_cast<double>(a.value);
    if (std::isinf(rounded))
        throw EOverflow();
    return rounded;
}

Ext Log10(Ext x) {
    if (x.value == 0)
        throw EZeroDivide();
    if (x.value < 0)
        throw EInvalidOp();
    long double result;
    asm("fldlg2\n\tfxch\n\tfyl2x" : "=t"(result) : "0"(x.value) : "st(1)");
    return checked(result);
}

} // namespace orvessa
