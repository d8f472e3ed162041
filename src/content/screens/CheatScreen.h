#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

/// The developer's panel, frame-rate counter and log console. After the settings, whose button opens the panel.
void BuildCheats(GameObject& root, SceneReferences& refs);

}  // namespace sl
