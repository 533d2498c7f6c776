// The petals for the page's script: the lines --summary --petals adds to the summary,
// and the petal's CSV, SVG and DXF as --csv and --template write them with --petals.
#include "builder/dish_design.h"
#include "builder/dxf_writer.h"
#include "builder/petal_count.h"
#include "builder/petal_csv.h"
#include "builder/petal_drawing.h"
#include "builder/petal_summary_text.h"
#include "builder/svg_writer.h"
#include "calc/number_reader.h"
#include "web/last_call.h"

#include <emscripten/emscripten.h>

#include <array>
#include <sstream>

namespace orvessa {

namespace {

// The dish's five boxes, then the count's, the hub's and the margin's.
using PetalTexts = std::array<std::string_view, 8>;

using PetalWriter = void (*)(std::ostream &, const DishDesign &, const PetalRequest &);

int writePetals(const PetalTexts &texts, int flat, const char *separator, PetalWriter write) {
    return runCall(texts, separator, [&] {
        const DishDesign dish = designDish(texts[0], texts[1], texts[2], texts[3], texts[4]);
        const PetalRequest request{.count = petalCountOf(texts[5]),
                                   .hubRadiusCm = toDouble(StrToFloat(texts[6])),
                                   .marginMm = toDouble(StrToFloat(texts[7])),
                                   .shape = flat != 0 ? PetalShape::flat : PetalShape::gore};
        std::ostringstream out;
        write(out, dish, request);
        lastCall().text = out.str();
    });
}

void writeSummaryLines(std::ostream &out, const DishDesign &dish, const PetalRequest &request) {
    writePetalSummary(out, dish, PetalPattern(dish, request));
}

void writePetalSvg(std::ostream &out, const DishDesign &dish, const PetalRequest &request) {
    out << drawingSvg(layOutPetal(dish, request));
}

void writePetalDxf(std::ostream &out, const DishDesign &dish, const PetalRequest &request) {
    out << drawingDxf(layOutPetal(dish, request));
}

} // namespace

} // namespace orvessa

// Each takes the five boxes, N, the hub's radius (cm) and the margin (mm) as texts,
// nonzero flat for flat petals, and the separator.
#define ORVESSA_PETAL_CALL(name, writer)                                                           \
    EMSCRIPTEN_KEEPALIVE int name(const char *diameter, const char *focalRatio, const char *step,  \
                                  const char *efficiency, const char *gigahertz,                   \
                                  const char *count, const char *hub, const char *margin,          \
                                  int flat, const char *separator) {                               \
        return orvessa::writePetals(                                                               \
            {diameter, focalRatio, step, efficiency, gigahertz, count, hub, margin}, flat,         \
            separator, writer);                                                                    \
    }

extern "C" {
ORVESSA_PETAL_CALL(orvessa_petal_summary, orvessa::writeSummaryLines)
ORVESSA_PETAL_CALL(orvessa_petal_csv, orvessa::writePetalCsv)
ORVESSA_PETAL_CALL(orvessa_petal_svg, orvessa::writePetalSvg)
ORVESSA_PETAL_CALL(orvessa_petal_dxf, orvessa::writePetalDxf)
}
