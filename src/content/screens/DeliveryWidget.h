/*
 * Declares the builder of the delivery countdown, which starts hidden.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class DeliveryPanel;

DeliveryPanel& BuildDeliveryWidget(GameObject& slot);

}  // namespace sl
