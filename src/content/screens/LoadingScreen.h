/*
 * Declares the builder of the loading screen, which needs refs.uiManager set.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

void BuildLoadingScreen(GameObject& root, SceneReferences& refs);

}  // namespace sl
