#include "cli/pattern_help.h"

namespace orvessa {

std::string_view patternSynopsis() {
    return "       orvessa-calc (--pattern | --pattern-curve) --feed FEED [--blockage CM]\n"
           "                    [--struts N,WIDTH_MM] [--defocus MM] [--rms MM]\n"
           "                    DIAMETER_CM F/D STEP_CM EFFICIENCY_% FREQUENCY_GHZ\n";
}

std::string_view patternHelp() {
    return "The dish's beam from its feed:\n"
           "--pattern --feed FEED prints the far field of the dish lit by that feed at\n"
           "the focus (cos^q, nothing behind it), one \"key: value\" line each:\n"
           "pattern_gain_dbi (the typed efficiency is not used), pattern_efficiency_pct\n"
           "(illumination x spillover x blockage x Ruze x defocus), blockage_loss_db,\n"
           "defocus_loss_db, ruze_loss_db, bw3_deg and bw10_deg (full widths at -3 and\n"
           "-10 dB), first_null_deg, first_sidelobe_db and first_sidelobe_deg (off the\n"
           "axis, against the peak), focus_tolerance_mm (the axial offset that costs\n"
           "0.1 dB) and beam_deviation_factor (the beam's angle over the feed's sideways\n"
           "offset seen from the vertex; the beam moves the other way). Angles to 0.001\n"
           "degree, levels to 0.01 dB, lengths to 0.1 mm. Geometrical optics maps the\n"
           "feed onto the aperture, E(s) = cos^(q/2) psi cos^2(psi/2) with s = rho / a\n"
           "and tan(psi/2) = s tan(psi0/2), and the pattern is the aperture integral\n"
           "F(u) = int E(s) J0(u s) s ds, u = k a sin(theta), times the obliquity factor\n"
           "(1 + cos theta) / 2, at the wavelength 300 / (1000 GHZ) m. --blockage CM\n"
           "takes a disc of that diameter (the feed, its housing) out of the aperture;\n"
           "--struts N,WIDTH_MM adds N struts from the rim to the feed, each shading a\n"
           "strip that wide from the feed's edge to the rim (a plane wave's shadow: a\n"
           "strut fixed part-way down the dish shadows more); the loss is (1 - C)^2, C\n"
           "the share of the field they remove, and the curve takes the struts as their\n"
           "mean round the axis. --defocus MM moves the feed along the axis, either way,\n"
           "at most one wavelength of path at the rim: the phase k d (1 - cos psi).\n"
           "--rms MM is the surface's effective RMS error, as --fit gives it: Ruze,\n"
           "685.81 (rms / wavelength)^2 dB, under a quarter wavelength. Left out: the\n"
           "spillover's own radiation, rim diffraction and back lobes, cross-polar\n"
           "fields and real feeds' unequal E and H planes. For D 120 cm, F/D 0.4,\n"
           "10.368 GHz and the best feed q=2.1059: 41.48 dBi at 82.74 %, 1.594 and\n"
           "2.739 degrees wide, the first null at 2.040, the first sidelobe -24.67 dB at\n"
           "2.518, 4.4 mm off the focus for 0.1 dB, 0.816. --pattern-curve prints the\n"
           "pattern as CSV (RFC 4180, CRLF): angle_deg, relative_db and gain_dbi, every\n"
           "fiftieth of the -3 dB width rounded down to 1, 2 or 5 times a power of ten\n"
           "degrees, from the axis to just past the third sidelobe (or 90 degrees).\n"
           "Options out of range are refused naming the option (status 1): a blockage\n"
           "not under the diameter, 1 to 36 struts, narrower together than the rim's\n"
           "circumference, shadows that take away all of the field. On an error these\n"
           "modes print nothing.\n";
}

} // namespace orvessa
