#pragma once

#include <array>

#include "game/customers/states/BasicStates.h"

namespace sl {

class ItemArea;
class NPCMoveToCollect;

/// What a shopper has come to a shelf for.
struct Errand {
    Ref<ItemArea> itemArea;
    ProductSO* product = nullptr;
    int amount = 0;

    /// The face is still there, on furniture that stands.
    bool CanBeReached() const;
    /// The furniture's standing spot, moved sideways to be in front of the face.
    Vec3 StandingSpot() const;
};

/// Drops the wishes that the store cannot serve, and says so.
class NPCSearchItems final : public NPCSearch {
public:
    Ref<NPCMoveToCollect> moveToCollect;

private:
    void Search() override;
    void Complain(const ProductSO& missing);
};

/// Walks up to the wanted face. While another shopper stands there, it waits its turn a step away.
class NPCMoveToCollect final : public NPCMove {
public:
    const Clip* waitingForTurn = nullptr;

    /// Chooses the face that shows the unit of `product` displayed last.
    void SetCollectData(ProductSO& product, int amount);
    void EnterState() override;
    void ExitState() override { npc->storeClosed.Unsubscribe(*this); }
    void UpdateState() override;

private:
    void OnMoveSuccess() override;
    void OnStoreClosed();
    /// Takes the spot if it is near and free.
    bool MustWait();
    /// A free spot at the face beside `spot`, or `spot` itself.
    Vec3 SpotBeside(Vec3 spot) const;

    Errand errand;
    float waited = 0;
};

/// Takes units from one face, weighing the price of each.
class NPCCollect final : public NPCStateBase {
public:
    const Clip* productExpensive = nullptr;
    /// By AreaHeight: for the first unit, and for those after it.
    std::array<const Clip*, 3> collectAnims{}, collectAnimsRepeat{};

    void SetCollectData(const Errand& data) { errand = data; }
    void InitState(NPC& owner) override;
    void EnterState() override;
    void ExitState() override;

private:
    void InitiateCollect();
    bool FindsTooExpensive() const;
    void Collect();
    void PutInBag();
    void StowUnit();
    /// Ends this shelf on a unit that has vanished.
    void Abandon(std::string_view diagnostic);

    Errand errand;
    /// On its way from the shelf to the bag.
    Ref<Item> collectedItem;
    int collectedCount = 0;
};

/// Stops for a cigarette, and flicks it at whatever is nearest.
class NPCSmoke final : public NPCIdle {
public:
    /// Sets its parent alight.
    Template fireObject;

    void EnterState() override;
    void ExitState() override;

private:
    void ThrowSmoke();
};

}  // namespace sl
