#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// The visiting buyer with the van and the order board, in the loading bay.
void BuyerTemplate(GameObject& object);
/// Makes the van and sculpts the driver, which the first visit would otherwise do in the frame it comes.
void PrepareBuyer();

}  // namespace sl
