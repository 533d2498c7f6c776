/*
 * Tabulates a petal: the pattern evaluates each station, petalRow flattens it, and writePetalCsv
 * gathers the rows before passing them on. The pattern is built first, so a request it rejects
 * throws before any output.
 */
#include "builder/petal_csv.h"

#include "builder/csv_writer.h"

namespace orvessa {

std::vector<PetalStation> petalStations(const DishDesign &dish, const PetalPattern &pattern) {
    const double hub = pattern.request().hubRadiusCm;
    std::vector<PetalStation> stations{pattern.at(hub)};
    // The strict comparison keeps the hub's station from appearing twice: hub 10 with radii 0, 10,
    // 20 gives 10, 20.
    for (const ProfilePoint &point : dish.profile)
        if (point.radiusCm > hub)
            stations.push_back(pattern.at(point.radiusCm));
    return stations;
}

std::array<double, petalColumnKeys.size()> petalRow(const PetalStation &station) {
    return {station.radiusCm, station.lengthCm, station.halfWidthCm, station.cutHalfWidthCm};
}

void writePetalCsv(std::ostream &out, const DishDesign &dish, const PetalRequest &request) {
    const PetalPattern pattern(dish, request);
    std::vector<std::array<double, petalColumnKeys.size()>> rows;
    for (const PetalStation &station : petalStations(dish, pattern))
        rows.push_back(petalRow(station));
    writeNumberTable(out, petalColumnKeys, rows);
}

} // namespace orvessa
