#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// The hidden panel that explains the visiting buyer.
Ref<GameObject> BuildShipmentLesson(GameObject& root);

}  // namespace sl
