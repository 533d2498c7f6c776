#pragma once

#include <optional>

namespace orvessa {

// What the builder tells of the feed and what stands in front of the dish.
struct PatternRequest {
    double feedQ;          // the feed's cos^q power pattern
    double blockageCm = 0; // --blockage: the feed's or its housing's diameter
    std::optional<int> strutCount = std::nullopt; // --struts N,WIDTH_MM
    double strutWidthMm = 0;
    double defocusMm = 0; // --defocus: the feed along the axis, either way
    double rmsMm = 0;     // --rms: the surface's effective RMS error
};

// Refuses (ENotPhysical, naming the option) a blockage not under the dish's diameter
// or negative, a strut count not from 1 to 36, struts not positive or wider together
// than the rim's circumference, a defocus whose path error at the rim,
// |δ| (1 - cos ψ0), exceeds one wavelength, and an RMS negative or not under a
// quarter of the wavelength (where Ruze's rule has long stopped holding). Lengths of
// the dish are in cm, the wavelength in m.
void checkPatternRequest(const PatternRequest &request, double diameterCm, double rimHalfAngle,
                         double wavelengthM);

} // namespace orvessa
