#pragma once

namespace sl {

class GameObject;
class SceneReferences;

/// The day clock, and the sun, moon and colours that it lights the street with.
void BuildDayCycle(GameObject& root, SceneReferences& refs);

}  // namespace sl
