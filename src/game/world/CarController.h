#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

/// A car that drives straight to the end of its lane, and waits for whatever is in front of it.
class CarController final : public Component {
public:
    /// Its world scale is the size of the space that has to be clear.
    Ref<Transform> checkBox;
    std::vector<Ref<Transform>> wheels;
    /// Raised at the end of the lane, just before the car goes.
    Event<> OnCarDestroyed;

    void SetTarget(Transform& targetPos);

private:
    void Update() override;
    bool CheckForHit(LayerMask checkLayer) const;

    Ref<Transform> target;
    /// Metres a second.
    float speed = 5, currentSpeed = 0;
};

}  // namespace sl
