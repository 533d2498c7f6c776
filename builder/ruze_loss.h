#pragma once

namespace orvessa {

// Ruze's loss of gain from an RMS surface error epsilon: G = G0 exp(-(4 pi e / lambda)^2),
// so loss = 10 log10(e) (4 pi)^2 (e / lambda)^2 dB = 685.81 (e / lambda)^2 dB.
// Source: J. Ruze, "Antenna tolerance theory - a review", Proc. IEEE 54 (1966). Worked:
// 1 mm at 10 GHz (lambda 30 mm) -> 0.76 dB.
inline double ruzeLossDb(double rmsMm, double wavelengthMm) {
    const long double ratio = static_cast<long double>(rmsMm) / wavelengthMm;
    return static_cast<double>(685.81L * ratio * ratio);
}

} // namespace orvessa
