#pragma once

namespace sl {

class GameObject;
class SceneReferences;

/// The store computer's screen, the HUD's shortcuts to it, and the store's need of one. After the HUD and the level.
void BuildComputer(GameObject& root, SceneReferences& refs);

}  // namespace sl
