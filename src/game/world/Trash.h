#pragma once

#include "game/world/Pickable.h"

namespace sl {

class StoreProperties;

/// Litter. It lowers its store's score until it is mopped, binned, carried out or old enough to go by itself.
class Trash final : public Pickable {
public:
    /// Whoever drops it sets this before its first frame.
    Ref<StoreProperties> store;
    float timeToAutoClean = 900;

    bool IsCleaned() const { return isCleaned; }
    /// Spins it away to nothing. Only the first call counts.
    void OnClean();
    void OnRecyled() override { LeaveStore(); }

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    void OnStart() override;
    void OnOnDestroy() override;
    void Update() override;
    Routine IE_CheckBoundary();
    void DayChange();
    bool IsInStore() const;
    void LeaveStore();
    void Chime() const;

    bool isCleaned = false;
};

}  // namespace sl
