#pragma once

#include "content/level/Layout.h"
#include "engine/scene/GameObject.h"

namespace sl {

class SceneReferences;

/// The street and the shop, which becomes the main store. The catalog must have been loaded.
void BuildLevel(GameObject& root, SceneReferences& refs);

/// An empty child that marks a spot of the layout.
Ref<Transform> Mark(GameObject& parent, std::string name, const layout::Spot& spot);

}  // namespace sl
