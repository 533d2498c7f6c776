#pragma once

#include "builder/dish_design.h"
#include "builder/petal_pattern.h"

namespace orvessa {

// How far flat petals (see PetalPattern) stand off the paraboloid z = r^2 / (4 f).
// Each is the parabolic cylinder Z = X^2 / (4 f cos^2(pi/N)) over the triangle
// |y| <= X tan(pi/N) in projection (its part beyond the hub), which lies off the
// dish by (X^2 tan^2(pi/N) - y^2) / (4 f): most at the rim's middle,
// M = R^2 sin^2(pi/N) / (4 f). Refocusing the feed takes the paraboloid that fits the
// petals best, area-weighted in least squares over focal length and height; the RMS
// of what is left is the surface error Ruze's 685.81 (eps / lambda)^2 dB prices.
// For D 120 cm, F/D 0.4, N 12: M 12.5601 mm, best f 45.9365696 cm, RMS 2.261095 mm.
struct FlatPetalError {
    double gapMm;             // M
    double rmsMm;             // about the best-fitting paraboloid
    double bestFocalLengthCm; // of that paraboloid
};

FlatPetalError flatPetalError(double rimRadiusCm, double hubRadiusCm, double focalLengthCm,
                              int count);

// What flat petals of the pattern's count and hub would cost at the dish's frequency,
// dB, whichever pattern it is.
double flatPetalLossDb(const DishDesign &dish, const PetalPattern &pattern);

} // namespace orvessa
