#include "builder/design_names.h"

#include "builder/plain_number.h"

namespace orvessa {

std::string dishName(const DishDesign &dish) {
    return "D " + plainNumber(dish.diameterCm) + " cm, F/D " + plainNumber(dish.focalRatio) +
           ", step " + plainNumber(dish.stepCm) + " cm, " + plainNumber(dish.frequencyGhz) + " GHz";
}

std::string petalsName(const PetalRequest &request) {
    return std::to_string(request.count) +
           (request.shape == PetalShape::gore ? " gores" : " flat petals") + ", hub " +
           plainNumber(request.hubRadiusCm) + " cm, margin " + plainNumber(request.marginMm) +
           " mm";
}

} // namespace orvessa
