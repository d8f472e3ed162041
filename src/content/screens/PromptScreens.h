#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

/// The rating prompt, and the ad break with its popup.
void BuildPrompts(GameObject& root, SceneReferences& refs);

}  // namespace sl
