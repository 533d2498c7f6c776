/*
 * Carries exact values as brackets of two MPFR numbers. The constructors, pi and around make the
 * first brackets; the operators and functions derive new ones, pairing the operands' ends by
 * whether the result rises or falls with each operand. A derived bracket takes its precision from
 * the lower end of its first operand, so operands should share one. Signs and domains are not
 * checked here, and a negative factor would pair the wrong ends.
 */
#include "builder/mpfr_enclosure.h"

namespace orvessa {

Enclosure::Enclosure(mpfr_prec_t precision) : lower_(precision), upper_(precision) {}

// The ends differ only when the double needs more bits than the precision holds; from 53 bits up
// both equal it.
Enclosure::Enclosure(double exact, mpfr_prec_t precision) : Enclosure(precision) {
    mpfr_set_d(lower_, exact, MPFR_RNDD);
    mpfr_set_d(upper_, exact, MPFR_RNDU);
}

Enclosure Enclosure::pi(mpfr_prec_t precision) {
    Enclosure result(precision);
    mpfr_const_pi(result.lower_, MPFR_RNDD);
    mpfr_const_pi(result.upper_, MPFR_RNDU);
    return result;
}

Enclosure Enclosure::around(const MpfrNumber &value, unsigned long radiusExponent,
                            mpfr_prec_t precision) {
    Enclosure result(precision);
    // At the value's own precision, dividing by a power of two only shifts the exponent, so the
    // rounding is left to the ends: 8 with exponent 3 has radius 1 and gives 7 to 9.
    MpfrNumber radius(mpfr_get_prec(value));
    mpfr_div_2ui(radius, value, radiusExponent, MPFR_RNDU);
    mpfr_sub(result.lower_, value, radius, MPFR_RNDD);
    mpfr_add(result.upper_, value, radius, MPFR_RNDU);
    return result;
}

// [2, 3] times [4, 5] gives [8, 15]. A product with a negative end is not increasing: [-1, 2]
// times [3, 4] would start at -3, though -4 is possible.
Enclosure Enclosure::increasing(Binary operation, const Enclosure &a, const Enclosure &b) {
    Enclosure result(mpfr_get_prec(a.lower_));
    operation(result.lower_, a.lower_, b.lower_, MPFR_RNDD);
    operation(result.upper_, a.upper_, b.upper_, MPFR_RNDU);
    return result;
}

Enclosure Enclosure::increasing(Unary function, const Enclosure &a) {
    Enclosure result(mpfr_get_prec(a.lower_));
    function(result.lower_, a.lower_, MPFR_RNDD);
    function(result.upper_, a.upper_, MPFR_RNDU);
    return result;
}

Enclosure operator+(const Enclosure &a, const Enclosure &b) {
    return Enclosure::increasing(mpfr_add, a, b);
}

// The difference falls as b rises, so b's ends swap: [5, 6] - [1, 2] gives [3, 5].
Enclosure operator-(const Enclosure &a, const Enclosure &b) {
    Enclosure result(mpfr_get_prec(a.lower_));
    mpfr_sub(result.lower_, a.lower_, b.upper_, MPFR_RNDD);
    mpfr_sub(result.upper_, a.upper_, b.lower_, MPFR_RNDU);
    return result;
}

Enclosure operator*(const Enclosure &a, const Enclosure &b) {
    return Enclosure::increasing(mpfr_mul, a, b);
}

// The ends of b swap here too: [6, 8] / [2, 3] gives [2, 4]. A finite upper end needs b's lower
// end above zero.
Enclosure operator/(const Enclosure &a, const Enclosure &b) {
    Enclosure result(mpfr_get_prec(a.lower_));
    mpfr_div(result.lower_, a.lower_, b.upper_, MPFR_RNDD);
    mpfr_div(result.upper_, a.upper_, b.lower_, MPFR_RNDU);
    return result;
}

Enclosure atan(const Enclosure &a) {
    return Enclosure::increasing(mpfr_atan, a);
}

Enclosure sqrt(const Enclosure &a) {
    return Enclosure::increasing(mpfr_sqrt, a);
}

Enclosure asinh(const Enclosure &a) {
    return Enclosure::increasing(mpfr_asinh, a);
}

Enclosure log10(const Enclosure &a) {
    return Enclosure::increasing(mpfr_log10, a);
}

Enclosure log(const Enclosure &a) {
    return Enclosure::increasing(mpfr_log, a);
}

Enclosure log1p(const Enclosure &a) {
    return Enclosure::increasing(mpfr_log1p, a);
}

Enclosure tan(const Enclosure &a) {
    return Enclosure::increasing(mpfr_tan, a);
}

Enclosure cosOfAcute(const Enclosure &a) {
    Enclosure result(mpfr_get_prec(a.lower_));
    mpfr_cos(result.lower_, a.upper_, MPFR_RNDD);
    mpfr_cos(result.upper_, a.lower_, MPFR_RNDU);
    return result;
}

// -ln(a) falls as a rises: its lower end from a's upper one.
Enclosure minusLog(const Enclosure &a) {
    Enclosure result(mpfr_get_prec(a.lower_));
    // The logs round the opposite way because negation turns an upper bound into a lower one; the
    // negation itself, at equal precision, is exact.
    mpfr_log(result.lower_, a.upper_, MPFR_RNDU);
    mpfr_log(result.upper_, a.lower_, MPFR_RNDD);
    mpfr_neg(result.lower_, result.lower_, MPFR_RNDD);
    mpfr_neg(result.upper_, result.upper_, MPFR_RNDU);
    return result;
}

// -expm1(-a) rises with a: each end from expm1 of minus the same end.
Enclosure oneLessExpMinus(const Enclosure &a) {
    Enclosure result(mpfr_get_prec(a.lower_));
    mpfr_neg(result.lower_, a.lower_, MPFR_RNDN);
    mpfr_neg(result.upper_, a.upper_, MPFR_RNDN);
    mpfr_expm1(result.lower_, result.lower_, MPFR_RNDU);
    mpfr_expm1(result.upper_, result.upper_, MPFR_RNDD);
    mpfr_neg(result.lower_, result.lower_, MPFR_RNDD);
    mpfr_neg(result.upper_, result.upper_, MPFR_RNDU);
    return result;
}

} // namespace orvessa
