#include "builder/feed_illumination.h"

#include "builder/angles.h"
#include "builder/feed_errors.h"
#include "builder/golden_section.h"

#include <cmath>
#include <numbers>

namespace orvessa {

namespace {

// ψ0 as the formulas use it.
struct Rim {
    long double logCos;    // ln c
    long double cotHalfSq; // cot²(ψ0 / 2)
    long double spaceLossDb;
};

Rim rimOf(long double rimHalfAngle) {
    if (!(rimHalfAngle < std::numbers::pi_v<long double> / 2))
        throw EFeedCannotLight();
    const long double halfSine = std::sin(rimHalfAngle / 2);
    const long double halfTan = std::tan(rimHalfAngle / 2);
    return {.logCos = logCos(rimHalfAngle),
            .cotHalfSq = 1 / (halfTan * halfTan),
            .spaceLossDb =
                -20 * std::log1p(-halfSine * halfSine) / std::numbers::ln10_v<long double>};
}

// I = Σ_k (-1)^k a_k, a_k = (1 - c^(m+1+k)) / (m+1+k): Algorithm 1 of Cohen, Rodriguez
// Villegas and Zagier.
long double apertureIntegral(const Rim &rim, long double m) {
    constexpr int terms = 30;
    long double d = std::pow(3 + std::sqrt(8.0L), terms);
    d = (d + 1 / d) / 2;
    long double b = -1;
    long double c = -d;
    long double sum = 0;
    for (int k = 0; k < terms; ++k) {
        c = b - c;
        const long double n = m + 1 + k;
        sum += c * (-std::expm1(n * rim.logCos) / n);
        b = (k + terms) * (k - terms) * b / ((k + 0.5L) * (k + 1));
    }
    return sum / d;
}

long double apertureEfficiency(const Rim &rim, long double q) {
    const long double integral = apertureIntegral(rim, q / 2);
    return 2 * (q + 1) * rim.cotHalfSq * integral * integral;
}

double finite(long double value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded))
        throw EOverflow();
    return rounded;
}

} // namespace

FeedIllumination illuminate(long double rimHalfAngle, double q) {
    const Rim rim = rimOf(rimHalfAngle);
    const long double aperture = apertureEfficiency(rim, q);
    const long double spillover = -std::expm1((q + 1.0L) * rim.logCos);
    const long double feedRimTaperDb = -10 * q * rim.logCos / std::numbers::ln10_v<long double>;
    return {.illuminationEfficiency = static_cast<double>(aperture / spillover),
            .spilloverEfficiency = static_cast<double>(spillover),
            .apertureEfficiency = static_cast<double>(aperture),
            .feedRimTaperDb = finite(feedRimTaperDb),
            .spaceLossDb = static_cast<double>(rim.spaceLossDb),
            .edgeTaperDb = finite(feedRimTaperDb + rim.spaceLossDb)};
}

// Searched over the feed's fall-off at the rim, t = -q ln c nepers, rather than over q:
// the best t is at most about 2.5 on every rim (at 20, 87 dB, η_ap is long past its peak),
// where the best q runs from 0 on deep dishes to infinity on flat ones.
double bestFeedQ(long double rimHalfAngle) {
    const Rim rim = rimOf(rimHalfAngle);
    const auto efficiency = [&rim](long double t) {
        return apertureEfficiency(rim, t / -rim.logCos);
    };
    return finite(argumentOfMaximum(efficiency, 0.0L, 20.0L) / -rim.logCos);
}

} // namespace orvessa
