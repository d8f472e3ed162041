#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

/// A car that drives straight to the end of its lane, and waits for whatever is in front of it. There it is switched
/// off, to be sent down a lane again as if it were new.
class CarController final : public Component {
public:
    /// Its world scale is the size of the space that has to be clear.
    Ref<Transform> checkBox;
    std::vector<Ref<Transform>> wheels;
    /// Raised at the end of the lane, just before the car goes.
    Event<> OnCarDestroyed;

    void SetTarget(Transform& targetPos);
    float CurrentSpeed() const { return currentSpeed; }

private:
    void Awake() override;
    void Update() override;
    bool CheckForHit(LayerMask checkLayer) const;
    /// Leaves the road, standing and with its wheels as they were built.
    void Park();

    Ref<Transform> target;
    /// Metres a second.
    float speed = 5, currentSpeed = 0;
    std::vector<Quat> wheelsAtRest;
};

}  // namespace sl
