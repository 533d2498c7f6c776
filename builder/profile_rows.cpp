#include "builder/profile_rows.h"

#include <algorithm>

namespace orvessa {

std::vector<ProfileRow> profileRows(const DishDesign &dish) {
    std::vector<ProfileRow> rows(dish.profile.size());
    std::transform(
        dish.profile.begin(), dish.profile.end(), rows.begin(),
        [&dish](const ProfilePoint &point) { return columnValues(pointColumns(point, dish)); });
    return rows;
}

} // namespace orvessa
