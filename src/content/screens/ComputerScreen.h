#pragma once

namespace sl {

class GameObject;
class SceneReferences;

/// The store computer's screen, and the HUD's shortcuts to it. After the HUD.
void BuildComputer(GameObject& root, SceneReferences& refs);

}  // namespace sl
