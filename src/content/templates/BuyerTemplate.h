#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// The visiting buyer with the van and the order board, in the loading bay.
void BuyerTemplate(GameObject& object);

}  // namespace sl
