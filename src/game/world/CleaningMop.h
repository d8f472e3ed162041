#pragma once

#include "game/hud/InteractionButton.h"
#include "game/world/Pickable.h"

namespace sl {

/// Wipes away all the litter that it is aimed at during a stroke. Its origin is where it is gripped.
class CleaningMop final : public Pickable {
public:
    Ref<GameObject> visual;
    /// The puff that litter goes up in.
    Template smokeVFX;

    void Clean();
    /// Parks it in the bucket that it is aimed at.
    void PutMob();

    void Picked(Player& player) override;
    void PickableUpdate() override;
    void OnThrow() override;
    void Dropped() override;

private:
    Ref<Pickable> FindTarget() const;
    Routine IE_Wipe();

    ContextButton cleanBtn, putBtn;
    RoutineHandle cleaning;
    /// The litter or the bucket that it is aimed at.
    Ref<Pickable> pointingObject;
};

}  // namespace sl
