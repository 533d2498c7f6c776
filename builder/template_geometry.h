#pragma once

#include "dish_design.h"

#include <string>
#include <vector>

namespace orvessa {

// A point of the template's plane at 1:1, in mm: r across from the axis (negative
// to the left), z up from the vertex, so the dish opens upward.
struct PlanePoint {
    double r;
    double z;
};

// The one drawing every template file and page is made from.
struct TemplateGeometry {
    double rimRadius;                // R, mm
    double focalLength;              // f, mm: the focus on the axis
    double rimDepth;                 // h, mm: the rim line, across the rim
    std::vector<PlanePoint> profile; // z = r^2 / (4 f) from -R to R, within 0.05 mm
    std::vector<double> ticks;       // r of each tick on the rim line, mm
    std::vector<std::string> titleLines; // the title block, "." decimals
};

TemplateGeometry makeTemplate(const DishDesign &dish);

} // namespace orvessa
