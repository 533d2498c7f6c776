#pragma once

#include "builder/dish_design.h"
#include "pattern/aperture_sum.h"
#include "pattern/pattern_request.h"

namespace orvessa {

// What the dish's far field says, the losses as positive dB.
struct PatternFigures {
    double gainDbi;
    double efficiency; // illumination × spillover × blockage × Ruze × defocus
    double blockageLossDb;
    double defocusLossDb;
    double ruzeLossDb;
    double beamwidth3Deg;  // full width at -3 dB
    double beamwidth10Deg; // at -10 dB
    double firstNullDeg;   // off the axis
    double firstSidelobeDb;
    double firstSidelobeDeg;
    double focusToleranceMm;    // the axial offset that costs 0.1 dB
    double beamDeviationFactor; // the beam's angle over the feed's offset seen from the vertex
};

// The radiation pattern of a prime-focus dish lit by a cos^q feed, by the aperture
// field method. Geometrical optics maps the feed onto the aperture: with s = ρ / a and
// tan(ψ/2) = s tan(ψ0/2), E(s) = cos^(q/2) ψ cos²(ψ/2), 1 at the centre (S. Silver,
// Microwave Antenna Theory and Design, 1949, ch. 12; C. A. Balanis, Antenna Theory,
// 4th ed., 2016, §15.4). Then
//
//   pattern     P(θ) = |(1 + cos θ)/2 · F(k a sin θ)|² / |F(0)|², F as ApertureSum sums it,
//               the obliquity factor included
//   blockage    (1 - C)², C = the field the central disc and the struts' strips (from the
//               disc's edge to the rim) remove, over ∫E dA of the whole aperture
//   defocus     |∫E e^(jkδ(1 - cos ψ)) dA|² / |∫E dA|² for the feed δ along the axis
//   gain        (πD/λ)² η_i η_s × blockage × defocus × e^(-(4π ε/λ)²) (Ruze, ε = --rms)
//   tolerance   the |δ| whose defocus costs 0.1 dB
//   deviation   BDF = ∫E s³ / (1 + s² tan²(ψ0/2)) ds / ∫E s³ ds: the beam moves by BDF
//               times the feed's sideways offset over f, the other way (the phase a small
//               offset gives, fitted by a tilt in least squares weighted by E; Y. T. Lo, IRE
//               Trans. AP-8, 1960, gives the close (1 + 0.36 t²) / (1 + t²))
//
// Left out: the spillover's own radiation, rim diffraction and back lobes, cross-polar
// fields, real feeds' unequal E and H planes; the struts shape the curve as their mean
// round the axis. Worked: D 120 cm, F/D 0.4, 10.368 GHz, q = 2.1059: 41.48 dBi at
// 82.74 %, BW3 1.593°, BW10 2.737°, first null 2.037°, first sidelobe -24.66 dB at
// 2.517°; 10 mm off the focus costs 0.53 dB, 0.1 dB is lost at 4.4 mm (0.15 λ); BDF 0.818.
class DishPattern {
  public:
    // Raises what illuminate and checkPatternRequest raise, EPatternRequest for shadows
    // that take away all the field (C >= 1), and EPatternUnresolved.
    DishPattern(const DishDesign &dish, const PatternRequest &request);

    const PatternFigures &figures() const { return figures_; }
    // 10 log10 P(θ), θ in degrees.
    double relativeDbAt(double angleDeg) const;
    // Just past the third sidelobe (the minimum after it), or 90°.
    double curveEndDeg() const { return curveEndDeg_; }

  private:
    double relativePower(double angle) const;

    ApertureSum lit_;
    double onAxis_; // |F(0)|²
    double ka_;     // k a
    PatternFigures figures_{};
    double curveEndDeg_ = 0;
};

} // namespace orvessa
