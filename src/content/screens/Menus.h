#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

/// The settings, the language picker, the store-name dialog, the start-up notices and the loading screen.
/// Call it after BuildHud.
void BuildMenus(GameObject& root, SceneReferences& refs);

}  // namespace sl
