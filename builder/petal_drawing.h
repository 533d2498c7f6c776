#pragma once

#include "builder/dish_design.h"
#include "builder/petal_pattern.h"
#include "builder/template_drawing.h"

namespace orvessa {

// One petal laid out at 1:1 (mm) along r, its length from the hub (the tip without
// one), across z, its half-widths: the cut outline, whose pieces (each edge a polyline
// running left to right, the rim's end, the hub's end and arc) join into one closed
// chain; the net's edges where a margin keeps them off it; the centre line with a tick
// every 10 mm of length and a label every 50 mm, and the title block under it. No
// chord strays more than templateTolerance from its curve; raises ETemplateTooLarge
// past maxTemplatePoints, and what PetalPattern raises.
TemplateDrawing layOutPetal(const DishDesign &dish, const PetalRequest &request);

} // namespace orvessa
