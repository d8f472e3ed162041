#pragma once

namespace sl {

class GameObject;
class SceneReferences;

/// The catalog and the managers that have no look of their own. Everything else in the scene is built after them.
void BuildManagers(GameObject& root, SceneReferences& refs);

}  // namespace sl
