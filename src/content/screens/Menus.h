#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

/// The settings, the language picker, the store-name dialog, the notices, the day summary, the level-up and the loading
/// screen. Call it after BuildHud.
void BuildMenus(GameObject& root, SceneReferences& refs);

}  // namespace sl
