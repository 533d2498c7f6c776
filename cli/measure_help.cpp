#include "cli/measure_help.h"

namespace orvessa {

std::string_view measureSynopsis() {
    return "       orvessa-calc --measured DIAMETER_CM DEPTH_CM\n"
           "       orvessa-calc --offset [--feed FEED | --feed-curve]\n"
           "                    WIDTH_CM HEIGHT_CM DEPTH_CM\n"
           "       orvessa-calc --fit FILE [--ghz GHZ] [--tilt] [--depths] [--csv]\n";
}

std::string_view measureUsage(Mode mode) {
    switch (mode) {
    case Mode::measured:
        return "usage: orvessa-calc --measured DIAMETER_CM DEPTH_CM";
    case Mode::offset:
    case Mode::offsetFeedCurve:
        return "usage: orvessa-calc --offset [--feed FEED | --feed-curve] WIDTH_CM HEIGHT_CM "
               "DEPTH_CM";
    case Mode::fit:
    case Mode::fitCsv:
        return "usage: orvessa-calc --fit FILE [--ghz GHZ] [--tilt] [--depths] [--csv]";
    default:
        return "";
    }
}

std::string_view measureHelp() {
    return "A dish you already have:\n"
           "--measured takes a prime-focus dish's rim diameter and its depth from a\n"
           "straightedge across the rim to the centre, and prints focal_length_cm,\n"
           "f_over_d, rim_half_angle_deg, focus_above_rim_cm and rim_to_focus_cm:\n"
           "\"--measured 100 15.625\" gives f 40.000, F/D 0.4000, 64.01 degrees.\n"
           "--offset takes an offset dish's narrow rim diameter, its long diameter from\n"
           "the lower rim to the upper, and the largest depth under a straightedge along\n"
           "the long one, and prints the offset angle, the parent's focal length, the\n"
           "two tapes from the rims to the focus, where the focus stands over the rim,\n"
           "the feed's tilt and half-angle, the prime-focus F/D whose feed suits it,\n"
           "the deepest point and whether the parent's vertex is on the dish:\n"
           "\"--offset 46 50 4.3\" gives 23.07 degrees, f 28.295. A depth past\n"
           "H / (2 tan(alpha)), whose deepest point lies beyond the lower rim and off\n"
           "the straightedge, is refused. With --feed it adds the\n"
           "feed's lines as --summary does, for a rim seen at the feed's half-angle;\n"
           "with --feed-curve it prints that curve instead.\n"
           "--fit reads points of a section through the centre, \"r z\" or \"r,z\" in cm\n"
           "a line (\"#\" comments, blank lines and a first line of names allowed; \".\"\n"
           "always, whatever the locale; UTF-8 text), z the height of the surface,\n"
           "growing from the centre to the rim; with --depths z is a depth down from a\n"
           "straightedge across the rim, largest at the centre, fitted as the height -z\n"
           "(vertex_z_cm is then minus the vertex's depth). A file is refused past\n"
           "33554432 bytes, a line of 4096 bytes or 1000000 points. It fits\n"
           "z = z0 + (r - r0)^2 / (4 f) by least squares of the normal distances: with\n"
           "points on both sides of r = 0, or on one side with their lowest inside their\n"
           "range (read from a rim), f and the vertex (r0, z0), which also serves a\n"
           "straightedge that misses the centre; for points that run from the vertex\n"
           "outward, the axis is r = 0. It needs one point more than it fits\n"
           "parameters. It prints each parameter with its standard deviation, the\n"
           "diameter, F/D and the RMS and largest normal errors in mm, and the effective\n"
           "RMS (the normal errors times cos(psi/2), the one gain depends on); --ghz adds\n"
           "ruze_loss_db = 685.81 (rms_effective / lambda)^2. With --csv it prints each\n"
           "point with its normal and effective error instead. --tilt also fits the\n"
           "axis tilt; a tilt looks nearly like a sideways shift of the vertex, so it is\n"
           "worth it only for a surveyed point cloud with sub-millimetre points, not for\n"
           "a tape and a straightedge (there, 1 mm of noise on a 1 m dish moves the tilt\n"
           "by a degree and r0 by a centimetre while f holds).\n"
           "The values of --measured and --offset are read as the five are; --ghz too.\n"
           "As --summary, these modes refuse a figure of more than 18 digits before the\n"
           "point and a reading whose square is too small to compute with, naming the\n"
           "box. On an error these modes print nothing.\n";
}

} // namespace orvessa
