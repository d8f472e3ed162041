#pragma once

#include "content/models/CarModels.h"
#include "engine/scene/GameObject.h"

namespace sl {

/// The visiting buyer with the van and the order board, in the loading bay.
void BuyerTemplate(GameObject& object);

const CarModel& BuyersVan();

}  // namespace sl
