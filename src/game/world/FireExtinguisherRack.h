#pragma once

#include "game/world/Placeable.h"

namespace sl {

class FireExtinguisher;

/// A stand for two tanks, which it saves in its own record.
class FireExtinguisherRack final : public Placeable {
public:
    Ref<Transform> pos1, pos2;

    bool HaveRoom() const { return !fireExtinguisher1 || !fireExtinguisher2; }
    /// Takes charge of a tank, and returns the slot for it: the one nearer to `hitpoint` if that is free.
    Transform& PutTank(FireExtinguisher& tank, Vec3 hitpoint);
    void TakeTank(FireExtinguisher& tank);
    /// Hangs a new tank in a free slot.
    FireExtinguisher& AddTank(const ItemSO& kind, Transform& slot);

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    Ref<FireExtinguisher> fireExtinguisher1, fireExtinguisher2;
};

}  // namespace sl
