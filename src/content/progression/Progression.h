#pragma once

namespace sl {

class GameObject;
class SceneReferences;

/// The objectives with their card in `slot`, and every lesson. After the level, the computer and the price editor.
void BuildProgression(GameObject& root, SceneReferences& refs, GameObject& slot);

}  // namespace sl
