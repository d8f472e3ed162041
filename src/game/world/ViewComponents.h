#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace sl {

/// Backs a close-up camera away on narrower screens, so that its subject stays in view.
class AutoAdjustCamera final : public Component {
public:
    /// The local z on screens narrower than 17:9, and than 14:9.
    float fullHDDistance = 0, squareDistance = 0;

private:
    void OnEnable() override;

    std::optional<float> wideDistance;
};

class AutoDestroy final : public Component {
public:
    /// Seconds after its first frame.
    float destroyTime = 1;

private:
    void Start() override;
};

/// Gives a component its creation and enable hooks, and then switches it off.
class DisableAfterInit final : public Component {
public:
    Ref<Component> behaviour;

private:
    void Start() override;
};

/// Shows a display only while the player is in the trigger on this object.
class LODTriggerCanvas final : public Component {
public:
    Ref<Transform> display;

private:
    void Awake() override;
};

/// A billboard: parallel to the view, not turned towards the camera's position. The view is of its back (-Z).
class LookAtCamera final : public Component {
private:
    void LateUpdate() override;
};

}  // namespace sl
