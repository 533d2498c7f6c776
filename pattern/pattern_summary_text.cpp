#include "pattern/pattern_summary_text.h"

#include "builder/plain_number.h"

#include <string_view>

namespace orvessa {

namespace {

struct PatternRow {
    std::string_view key;
    double value;
    int decimals;
};

} // namespace

void writePatternSummary(std::ostream &out, const PatternFigures &figures) {
    const PatternRow rows[] = {
        {"pattern_gain_dbi", figures.gainDbi, 2},
        {"pattern_efficiency_pct", 100 * figures.efficiency, 2},
        {"blockage_loss_db", figures.blockageLossDb, 2},
        {"defocus_loss_db", figures.defocusLossDb, 2},
        {"ruze_loss_db", figures.ruzeLossDb, 2},
        {"bw3_deg", figures.beamwidth3Deg, 3},
        {"bw10_deg", figures.beamwidth10Deg, 3},
        {"first_null_deg", figures.firstNullDeg, 3},
        {"first_sidelobe_db", figures.firstSidelobeDb, 2},
        {"first_sidelobe_deg", figures.firstSidelobeDeg, 3},
        {"focus_tolerance_mm", figures.focusToleranceMm, 1},
        {"beam_deviation_factor", figures.beamDeviationFactor, 3},
    };
    for (const PatternRow &row : rows)
        out << row.key << ": " << fixedNumber(row.value, row.decimals) << '\n';
}

} // namespace orvessa
