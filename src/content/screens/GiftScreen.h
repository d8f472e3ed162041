#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

/// The online gift: its button in `slot`, and its panel.
void BuildOnlineGift(GameObject& root, GameObject& slot, SceneReferences& refs);

}  // namespace sl
