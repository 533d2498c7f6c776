#pragma once

#include "template_geometry.h"

#include <QPageSize>

#include <cmath>
#include <string>

namespace orvessa::test {

// The dishes the pages are tried on: D cm, F/D and step cm as typed, and the paper.
struct TemplateDish {
    const char *name;
    double diameter;
    double focalRatio;
    double step;
    const char *paperName;

    QPageSize paper() const {
        return QPageSize(std::string(paperName) == "a4" ? QPageSize::A4 : QPageSize::Letter);
    }

    // The parabola every millimetre, a tick at every step.
    TemplateGeometry geometry() const {
        const double R = diameter * 10 / 2;
        const double f = focalRatio * diameter * 10;
        TemplateGeometry geometry{R, f, R * R / (4 * f), {}, {}, {}};
        for (double r = -R; r < R; r += 1)
            geometry.profile.push_back({r, r * r / (4 * f)});
        geometry.profile.push_back({R, R * R / (4 * f)});
        for (double r = step * 10; r <= R; r += step * 10) {
            geometry.ticks.push_back(-r);
            geometry.ticks.push_back(r);
        }
        geometry.titleLines = {"D = " + std::to_string(diameter) + " cm",
                               "F/D = " + std::to_string(focalRatio)};
        return geometry;
    }
};

inline const TemplateDish templateDishes[] = {
    {"small_a4", 10, 0.4, 1, "a4"},
    {"one_metre_a4", 100, 0.5, 5, "a4"},
    {"one_metre_letter", 100, 0.5, 5, "letter"},
    {"three_metres_a4", 300, 0.4, 10, "a4"},
    {"deep_letter", 60, 0.2, 2, "letter"},
    {"flat_a4", 100, 1.2, 5, "a4"},
};

} // namespace orvessa::test
