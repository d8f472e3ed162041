#pragma once

#include "game/hud/InteractionButton.h"
#include "game/world/Pickable.h"

namespace sl {

class Dummy;
class StoreProperties;

/// A pickable that is set down exactly, through a ghost that is green where it may stand. All furniture is one.
class Placeable : public Pickable {
public:
    /// Where it stands; null while it is carried or lies loose.
    Ref<StoreProperties> store;
    bool isStationary = false;
    /// Builds an object with a Dummy.
    Template dummyObject;
    /// What the ghost must not overlap, what it must overlap, and what it is aimed at.
    LayerMask collisionCheckingLayer, placingAreaLayer, raycastLayer;

    /// The ghost is green.
    bool CanPlace() const { return canPlace; }
    /// Does nothing unless CanPlace.
    virtual void Place();
    /// Makes it part of a store where it is, as if it had been placed there.
    virtual void StandIn(Ref<StoreProperties> home);
    void Rotate45() { rotation += 45; }
    void Rotate5() { rotation += 5; }

    void Picked(Player& player) override;
    void PickableUpdate() override;
    void Dropped() override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

protected:
    void OnOnDestroy() override;
    void ShowHint() override;

private:
    void MoveGhost(Vec3 target);
    void RemoveGhost();

    ContextButton placeBtn, rotate45Btn, rotate5Btn;
    Ref<Dummy> dummy;
    bool canPlace = false;
    /// The ghost's yaw.
    float rotation = 180;
};

}  // namespace sl
