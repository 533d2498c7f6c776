#include "builder/feed_curve_csv.h"

#include "builder/csv_writer.h"
#include "builder/feed_errors.h"
#include "builder/feed_pattern.h"
#include "builder/rounded_once.h"

#include <numbers>
#include <utility>

namespace orvessa {

namespace {

constexpr int narrowestDeg = 40;
constexpr int widestDeg = 170;
constexpr int stepDeg = 2;

using E = Enclosure;

// I = sum_k (-1)^k a_k, a_k = -expm1(-(m+1+k) L) / (m+1+k) with L = -ln c, by
// Algorithm 1 of Cohen, Rodriguez Villegas and Zagier in MPFR's nearest rounding at
// `working` bits. The a_k are moments of a positive measure on [0, 1], so `terms`
// terms leave at most 2 I / (3 + sqrt 8)^terms; every coefficient is at most d, and
// I >= a_0 / 2, so the roundings weigh at most some terms^2 d 2^-working of I.
MpfrNumber apertureSeries(mpfr_srcptr logs, double m, long terms, mpfr_prec_t working) {
    MpfrNumber d(working), b(working), c(working), sum(working), n(working), a(working);
    mpfr_sqrt_ui(d, 8, MPFR_RNDN);
    mpfr_add_ui(d, d, 3, MPFR_RNDN);
    mpfr_pow_ui(d, d, static_cast<unsigned long>(terms), MPFR_RNDN);
    mpfr_ui_div(a, 1, d, MPFR_RNDN);
    mpfr_add(d, d, a, MPFR_RNDN);
    mpfr_div_2ui(d, d, 1, MPFR_RNDN);
    mpfr_set_si(b, -1, MPFR_RNDN);
    mpfr_neg(c, d, MPFR_RNDN);
    mpfr_set_zero(sum, 1);
    for (long k = 0; k < terms; ++k) {
        mpfr_sub(c, b, c, MPFR_RNDN);
        mpfr_set_d(n, m, MPFR_RNDN);
        mpfr_add_ui(n, n, static_cast<unsigned long>(1 + k), MPFR_RNDN);
        mpfr_mul(a, n, logs, MPFR_RNDN);
        mpfr_neg(a, a, MPFR_RNDN);
        mpfr_expm1(a, a, MPFR_RNDN);
        mpfr_div(a, a, n, MPFR_RNDN);
        mpfr_mul(a, a, c, MPFR_RNDN);
        mpfr_sub(sum, sum, a, MPFR_RNDN); // a_k is minus expm1's
        mpfr_mul_si(b, b, (k + terms) * (k - terms), MPFR_RNDN);
        mpfr_mul_2ui(b, b, 1, MPFR_RNDN);
        mpfr_div_ui(b, b, static_cast<unsigned long>((2 * k + 1) * (k + 1)), MPFR_RNDN);
    }
    mpfr_div(sum, sum, d, MPFR_RNDN);
    return sum;
}

// One feed's figures on the rim, each an enclosure at the precision asked for.
struct FeedFigures {
    const FeedRim &rim;
    double q;

    // cot²(psi0 / 2) and L = -ln cos psi0 = ln((T + 1) / (T - 1)).
    E logs(const E &cotSquared, mpfr_prec_t p) const {
        return log((cotSquared + E(1, p)) / (cotSquared - E(1, p)));
    }

    E spillover(mpfr_prec_t p) const {
        return oneLessExpMinus((E(q, p) + E(1, p)) * logs(rim.cotHalfSquared(p), p));
    }

    // 2 (q + 1) T I^2, I within 2^-(p-1) of its series: p / 2 terms leave 2^(1 - 1.27 p),
    // 3p + 64 bits leave the roundings below 2^-p.
    E aperture(mpfr_prec_t p) const {
        const E integral = E::around(series(p), static_cast<unsigned long>(p - 1), p);
        return E(2, p) * (E(q, p) + E(1, p)) * rim.cotHalfSquared(p) * integral * integral;
    }

    // Once at each precision: the aperture and the illumination both take it.
    const MpfrNumber &series(mpfr_prec_t p) const {
        for (const auto &[precision, value] : series_)
            if (precision == p)
                return value;
        const mpfr_prec_t working = 3 * p + 64;
        series_.emplace_back(p, apertureSeries(logs(rim.cotHalfSquared(working), working).lower(),
                                               q / 2, p / 2, working));
        return series_.back().second;
    }

    E illumination(mpfr_prec_t p) const { return aperture(p) / spillover(p); }

    double percent(E (FeedFigures::*figure)(mpfr_prec_t) const) const {
        return roundedOnce([&](mpfr_prec_t p) { return E(100, p) * (this->*figure)(p); });
    }

    // The feed's fall-off 10 q L / ln 10 and the space loss 20 log10(1 + 1 / T).
    double edgeTaperDb() const {
        return roundedOnce([&](mpfr_prec_t p) {
            const E cotSquared = rim.cotHalfSquared(p);
            return (E(10, p) * E(q, p) * logs(cotSquared, p) +
                    E(20, p) * log1p(E(1, p) / cotSquared)) /
                   log(E(10, p));
        });
    }

    mutable std::vector<std::pair<mpfr_prec_t, MpfrNumber>> series_{};
};

} // namespace

FeedRim FeedRim::ofFocalRatio(double focalRatio) {
    if (!(focalRatio > 0.25))
        throw EFeedCannotLight();
    return {focalRatio, false};
}

// Judged as it is given, as illuminate judges it; the double nearest it lies below
// pi / 2 too, the double nearest pi / 2 being below it.
FeedRim FeedRim::ofHalfAngle(long double radians) {
    if (!(radians >= 0 && radians < std::numbers::pi_v<long double> / 2))
        throw EFeedCannotLight();
    return {static_cast<double>(radians), true};
}

Enclosure FeedRim::cotHalfSquared(mpfr_prec_t p) const {
    using E = Enclosure;
    if (!isAngle_) {
        const E quarterCot = E(4, p) * E(value_, p);
        return quarterCot * quarterCot;
    }
    const E halfTan = tan(E(value_, p) / E(2, p));
    return E(1, p) / (halfTan * halfTan);
}

std::vector<FeedCurvePoint> feedCurve(const FeedRim &rim) {
    std::vector<FeedCurvePoint> curve;
    for (int width = narrowestDeg; width <= widestDeg; width += stepDeg) {
        const FeedFigures figures{rim, feedQOf(FeedMeasure::beamwidth10Deg, width)};
        curve.push_back({static_cast<double>(width), figures.q,
                         figures.percent(&FeedFigures::illumination),
                         figures.percent(&FeedFigures::spillover),
                         figures.percent(&FeedFigures::aperture), figures.edgeTaperDb()});
    }
    return curve;
}

std::vector<FeedCurvePoint> feedCurve(long double rimHalfAngle) {
    return feedCurve(FeedRim::ofHalfAngle(rimHalfAngle));
}

void writeFeedCurveCsv(std::ostream &out, const std::vector<FeedCurvePoint> &curve) {
    writeNumberTable(out, feedCurveKeys, curve);
}

} // namespace orvessa
