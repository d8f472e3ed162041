/*
 * Declares the builder that puts the settings dialog under a root object.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

void BuildSettings(GameObject& root, SceneReferences& refs);

}  // namespace sl
