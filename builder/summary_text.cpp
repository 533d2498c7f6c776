#include "summary_text.h"

#include "builder_numbers.h"
#include "plain_number.h"

#include <string_view>

namespace orvessa {

namespace {

struct SummaryRow {
    std::string_view key;
    double value;
    int decimals;
};

} // namespace

void writeSummary(std::ostream &out, const DishDesign &dish) {
    const BuilderSummary s = summarize(dish);
    const SummaryRow rows[] = {
        {"focal_length_cm", s.focalLength, 3},      {"dish_depth_cm", s.dishDepth, 3},
        {"focus_above_rim_cm", s.focusAboveRim, 3}, {"rim_half_angle_deg", s.rimHalfAngle, 2},
        {"rim_to_focus_cm", s.rimToFocus, 3},       {"edge_space_loss_db", s.edgeSpaceLoss, 2},
        {"feed_edge_taper_db", s.feedEdgeTaper, 2}, {"surface_rms_1db_mm", s.surfaceRms1dB, 2},
        {"mesh_opening_mm", s.meshOpening, 2},
    };
    for (const SummaryRow &row : rows)
        out << row.key << ": " << fixedNumber(row.value, row.decimals) << '\n';
    out << "gain_db: " << dish.gainText << '\n';
    out << "width_deg: " << dish.widthText << '\n';
}

} // namespace orvessa
