#pragma once

#include "game/world/Placeable.h"

namespace sl {

class Collider;

/// Recycles whatever is thrown at it, one thing a second, while it stands placed.
class TrashBin final : public Placeable {
public:
    /// Where a recycled thing flies as it shrinks.
    Ref<Transform> pos;
    /// The lid.
    Ref<Transform> cap;
    Event<> getTrash;

private:
    void OnStart() override;
    void OnContact(Collider& other);
    void Recycle(Pickable& object);

    float baseCapPos = 0;
    /// Runs while the bin is still swallowing.
    Tween destroying;
};

}  // namespace sl
