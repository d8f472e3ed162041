#pragma once

#include "game/world/Placeable.h"

namespace sl {

class CleaningMop;

/// Where the mop is parked. It saves the mop in its own record, and passes a tap on to it.
class CleaningBucket final : public Placeable {
public:
    Ref<Transform> mopStorePos;

    bool HaveRoom() const { return !mop; }
    /// Takes charge of a mop, and returns the slot for it.
    Transform& PutMop(CleaningMop& parked);
    /// Parks a new mop.
    void AddMop(const ItemSO& kind);

    void OnTapped() override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    void TakeMop();

    Ref<CleaningMop> mop;
};

}  // namespace sl
