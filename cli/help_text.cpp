#include "cli/help_text.h"

#include "cli/measure_help.h"
#include "cli/pattern_help.h"

#include <algorithm>

namespace orvessa {

namespace {

std::string optionLines(std::span<const Option> options) {
    std::size_t width = 0;
    for (const Option &option : options)
        width = std::max(width, option.name.size() + 1 + option.valueName.size());
    std::string lines;
    for (const Option &option : options) {
        std::string left(option.name);
        if (!option.valueName.empty())
            left.append(" ").append(option.valueName);
        left.resize(width, ' ');
        lines.append("  ").append(left).append("  ").append(option.help).append("\n");
    }
    return lines;
}

} // namespace

std::string_view usageLine() {
    return "usage: orvessa-calc [--summary [--feed FEED] | --csv | --feed-curve | --template FILE "
           "[--paper a4|letter]] [--petals N [--hub CM] [--margin MM] [--flat]] DIAMETER_CM F/D "
           "STEP_CM EFFICIENCY_% FREQUENCY_GHZ";
}

std::string helpText(std::span<const Option> options) {
    return std::string(usageLine()) + "\n" + std::string(measureSynopsis()) +
           std::string(patternSynopsis()) +
           "       orvessa-calc --help | --version\n"
           "\n"
           "Lists the profile of a parabolic dish, one line \"radius : depth\" in cm for\n"
           "every STEP_CM from the centre to the rim, then \"gain: \" in dB and \"width: \",\n"
           "the 3 dB beam width in degrees.\n"
           "\n"
           "Options:\n" +
           optionLines(options) +
           "\n"
           "The five values are read with the decimal separator of the locale (LC_ALL,\n"
           "LC_NUMERIC, LANG; \".\" when it gives none). Arguments that begin with \"--\"\n"
           "are options, so \"-5\" is a value. Each option is given once; an option's\n"
           "value never begins with \"--\" and, but for a FILE, has no blanks around it.\n"
           "\n"
           "--summary, --csv, --feed-curve and --template need a dish one can build:\n"
           "every value positive and not too small to compute with, the efficiency at\n"
           "most 100 as read, no number of more than 18 digits before the point, and a\n"
           "template at most 1 km across and up. Their numbers use \".\" whatever the\n"
           "locale, each the double nearest its exact value, alike on every machine. The\n"
           "summary gives lengths to 0.01 mm (three decimals in cm, two in mm), angles to\n"
           "0.01 degree and levels to 0.01 dB; gain_db and width_deg are the two results\n"
           "as the profile mode shows them. The CSV (RFC 4180, CRLF) has a header row of\n"
           "column keys and one row per profile point, each number the shortest text\n"
           "that reads back to the same double. On an error they print nothing.\n"
           "\n"
           "--feed FEED adds to the summary how a feed at the focus lights the dish, for a\n"
           "feed whose power pattern is cos^q of the angle off its axis, nothing behind it.\n"
           "FEED is q=Q, bw10=DEG (its full -10 dB beamwidth) or bw3=DEG (-3 dB), the\n"
           "number read as the five values are. The keys: feed_q (four decimals),\n"
           "feed_bw10_deg, the illumination, spillover and aperture efficiencies in %\n"
           "(aperture = illumination x spillover), feed_rim_taper_db (the feed's own\n"
           "fall-off at the rim), edge_taper_db (with the space loss), and the feed that\n"
           "lights the dish best: best_feed_q, best_feed_bw10_deg and\n"
           "best_aperture_efficiency_pct (deeper than F/D 0.2605 that is the limit q = 0,\n"
           "a feed lighting its front evenly). --feed-curve prints, as CSV, the three\n"
           "efficiencies and the edge taper of feeds whose -10 dB beamwidth runs from 40\n"
           "to 170 degrees every 2. The model covers illumination and spillover only:\n"
           "blockage, phase error, cross-polar loss and the surface cost more (good feeds\n"
           "measure about 15 % under it). At F/D 0.25 or less the focus lies in the rim's\n"
           "plane or inside the dish, where a feed facing the dish cannot light it: that\n"
           "is refused.\n"
           "\n"
           "--template writes the template of such a dish at 1:1 in mm as FILE, by its\n"
           "extension: .pdf, pages of A4 or Letter to print at 100 % and tape together\n"
           "(an assembly map first, then every page that holds some of the drawing), the\n"
           "locale's paper unless --paper is given (Letter where LC_ALL, LC_PAPER or LANG\n"
           "names a Letter locale, such as en_US.UTF-8); .svg for laser and vinyl\n"
           "cutters, its groups Inkscape layers; .dxf (R12) for CAD and CAM. Or it writes\n"
           "the CSV's table: .csv, the very bytes of --csv; .xlsx, a workbook of number\n"
           "cells under a header row with each column's unit, the file for a spreadsheet\n"
           "in a comma locale, which misreads the CSV's \".\". --paper goes with .pdf\n"
           "only. It prints nothing; on an error no file is left and an earlier FILE\n"
           "stays as it was, also past the file-size limit (ulimit -f). A replaced FILE\n"
           "keeps its mode, and a symbolic link to it stays (a hard link's other names\n"
           "keep the old file); a read-only FILE is refused. It needs no display.\n"
           "\n" +
           std::string(measureHelp()) +
           "\n"
           "--petals N makes --csv, --summary and --template about a dish of N petals\n"
           "(3 to 360) of sheet, plywood or mesh. A gore (the default) is the N-th of\n"
           "every circle of the dish laid along the meridian: half-width pi r / N at the\n"
           "arc length s(r) = (r/2) sqrt(1 + (r/2f)^2) + f asinh(r/2f); it fits when the\n"
           "petals are formed (hammered, spun) or of mesh, and N of them have the dish's\n"
           "area. --flat petals are bent only along their length, their edges on the\n"
           "meridians +-180/N degrees, meeting at chords: half-width r sin(pi/N) at the\n"
           "arc length of the parabola of focal length f cos^2(pi/N) to r cos(pi/N). They\n"
           "stand off the dish, most at the rim's middle by R^2 sin^2(pi/N) / (4f). --hub\n"
           "CM cuts the petals' inner ends at that radius and lengths start there; --margin\n"
           "MM adds a lap or rivet margin outside each edge, narrowed where the petal is\n"
           "narrower so the tips still meet. The CSV has radius_cm, length_cm (from the\n"
           "hub), half_width_cm and cut_half_width_cm (with the margin), a row at the hub\n"
           "then one per profile point beyond it. The summary adds petal_count,\n"
           "petal_length_cm, petal_rim_width_cm and petal_hub_width_cm (edge to edge) of\n"
           "the chosen pattern, and whichever is chosen what flat petals cost:\n"
           "flat_petal_gap_mm (the gap at the rim), flat_petal_rms_mm (the area-weighted\n"
           "RMS about the paraboloid that fits them best, the feed refocused) and\n"
           "flat_petal_loss_db (Ruze, 685.81 (rms / wavelength)^2, at the frequency). The\n"
           "template is one petal (.pdf, .svg, .dxf; .csv or .xlsx for its table): the cut\n"
           "outline as one closed path, red and solid (the edges with the margin, the rim's\n"
           "end, the hub's end with its arc); with a margin the net's edges inside it, blue\n"
           "and dashed (without, they are the cut, drawn once); the guides green, dash and\n"
           "dot: the centre line ticked every 10 mm of length and labelled every 50 mm,\n"
           "and a title block with the petal's length, its widths at the rim and the hub,\n"
           "flat petals' loss and a legend. The margin runs along the sides only: past\n"
           "the rim it would widen the dish, inside the hub the neighbours' would overlap.\n"
           "  orvessa-calc --template petal.xlsx --petals 12 --hub 5 120 0.4 10 55 10.368\n"
           "For D 120 cm, F/D 0.4, 12 petals: 63.704 cm long and 31.416 cm wide at the\n"
           "rim; flat, 61.777 cm and 31.058 cm, 12.56 mm off at the rim, 2.26 mm RMS,\n"
           "4.19 dB at 10.368 GHz but 0.22 dB at 2.4 GHz.\n"
           "\n" +
           std::string(patternHelp()) +
           "\n"
           "Exit status: 0 on success; 1 when the calculation or the template's file\n"
           "fails (one line \"Kind: message\" on standard error) or standard output\n"
           "cannot be written; 2 for arguments that cannot be taken.\n";
}

std::string versionText() {
    return "orvessa-calc " ORVESSA_VERSION "\n";
}

} // namespace orvessa
