#pragma once

#include "game/world/Interactable.h"

namespace sl {

class Pickable;

/// The glass case around the free slot machine, which a store of a high enough level earns by watching an ad.
class GlassBox final : public Interactable {
public:
    static constexpr int kRequiredLevel = 5;

    /// A child of the case. Until it is claimed, it is neither saved nor burnt.
    Ref<Pickable> slotMachineCustomer;

    void OnTapped() override;

private:
    void OnStart() override;
    void Claim();
};

}  // namespace sl
