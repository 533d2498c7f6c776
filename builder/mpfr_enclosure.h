#pragma once

#include "calc/mpfr_extended.h"

namespace orvessa {

// A real number known to lie between two MPFR numbers of one precision: each
// operation rounds its lower end down and its upper end up, so the exact value of a
// formula stays enclosed whatever the precision. Products, quotients and the
// functions take non-negative operands, as every figure of a dish has them.
class Enclosure {
  public:
    Enclosure(double exact, mpfr_prec_t precision);
    static Enclosure pi(mpfr_prec_t precision);
    // Every real within a relative 2^-radiusExponent of a non-negative `value`.
    static Enclosure around(const MpfrNumber &value, unsigned long radiusExponent,
                            mpfr_prec_t precision);

    const MpfrNumber &lower() const { return lower_; }
    const MpfrNumber &upper() const { return upper_; }

    friend Enclosure operator+(const Enclosure &a, const Enclosure &b);
    friend Enclosure operator-(const Enclosure &a, const Enclosure &b);
    friend Enclosure operator*(const Enclosure &a, const Enclosure &b);
    friend Enclosure operator/(const Enclosure &a, const Enclosure &b);
    friend Enclosure atan(const Enclosure &a);
    friend Enclosure sqrt(const Enclosure &a);
    friend Enclosure asinh(const Enclosure &a);
    friend Enclosure log10(const Enclosure &a);
    friend Enclosure log(const Enclosure &a); // of a >= 1
    friend Enclosure log1p(const Enclosure &a);
    friend Enclosure tan(const Enclosure &a); // of 0 <= a < pi/2
    // cos(a) of 0 <= a <= pi/2, -ln(a) of 0 < a <= 1 and 1 - e^-a: each falls or
    // rises with a, so that its ends come from a's.
    friend Enclosure cosOfAcute(const Enclosure &a);
    friend Enclosure minusLog(const Enclosure &a);
    friend Enclosure oneLessExpMinus(const Enclosure &a);

  private:
    explicit Enclosure(mpfr_prec_t precision);

    using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    // Both ends by an operation increasing in a and in b.
    static Enclosure increasing(Binary operation, const Enclosure &a, const Enclosure &b);
    static Enclosure increasing(Unary function, const Enclosure &a);

    MpfrNumber lower_;
    MpfrNumber upper_;
};

} // namespace orvessa
