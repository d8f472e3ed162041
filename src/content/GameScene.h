#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// The game's one scene, as a template for Scene::Load.
void BuildGameScene(GameObject& root);

}  // namespace sl
