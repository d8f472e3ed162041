#pragma once

#include "content/models/CarModels.h"
#include "engine/scene/GameObject.h"

namespace sl {

inline constexpr float kVanArrivalSeconds = 3.2f;

const CarModel& BuyersVan();

/// Makes `van` the buyer's van, and drives it down the street into the loading bay.
void DriveVanIn(GameObject& van);
/// Drives it from the bay to the end of the street, where it is destroyed. It outlasts the buyer it belonged to.
void DriveVanOff(GameObject& van);

}  // namespace sl
