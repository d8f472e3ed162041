#pragma once

namespace sl {

class GameObject;
class SceneReferences;

/// The player: legs, eyes and hands, standing across the pavement from the shop.
void BuildPlayer(GameObject& root, SceneReferences& refs);

}  // namespace sl
