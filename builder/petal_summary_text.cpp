#include "builder/petal_summary_text.h"

#include "builder/flat_petal_error.h"
#include "builder/plain_number.h"

#include <string_view>

namespace orvessa {

namespace {

struct PetalRow {
    std::string_view key;
    double value;
    int decimals;
};

} // namespace

void writePetalSummary(std::ostream &out, const DishDesign &dish, const PetalPattern &pattern) {
    const PetalRequest &request = pattern.request();
    const FlatPetalError flat = flatPetalError(pattern.rimRadiusCm(), request.hubRadiusCm,
                                               pattern.focalLengthCm(), request.count);
    const PetalRow rows[] = {
        {"petal_length_cm", pattern.lengthCm(), 3},
        {"petal_rim_width_cm", 2 * pattern.at(pattern.rimRadiusCm()).halfWidthCm, 3},
        {"petal_hub_width_cm", 2 * pattern.at(request.hubRadiusCm).halfWidthCm, 3},
        {"flat_petal_gap_mm", flat.gapMm, 2},
        {"flat_petal_rms_mm", flat.rmsMm, 2},
        {"flat_petal_loss_db", flatPetalLossDb(dish, pattern), 2},
    };
    out << "petal_count: " << request.count << '\n';
    for (const PetalRow &row : rows)
        out << row.key << ": " << fixedNumber(row.value, row.decimals) << '\n';
}

} // namespace orvessa
