#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

class MeshRenderer;
enum class Triggers;

/// The ghost that shows where carried furniture would stand.
class Dummy final : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers;
    /// The room that the furniture needs: a unit cube at this pose and scale.
    Ref<Transform> checkBox;

    void SetColor(Color color);
    /// Whether anything but the player is in the box, on those layers.
    bool CheckForHit(LayerMask checkLayer, Triggers triggers) const;
};

}  // namespace sl
