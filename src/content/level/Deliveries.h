#pragma once

namespace sl {

class GameObject;
class SceneReferences;

/// The delivery queue, the gift cartons and the guards that bring lost objects back. After the level.
void BuildDeliveries(GameObject& root, SceneReferences& refs);

}  // namespace sl
