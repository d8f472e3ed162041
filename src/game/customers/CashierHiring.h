#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/world/Interactable.h"

namespace sl {

class StoreProperties;
class Wardrobe;

/// The store that the player is in has a table without a cashier.
bool CashierWanted();

/// Someone outside the store who is looking for work as a cashier.
class CashierNPCEnabler final : public Interactable {
public:
    /// Asks for a rewarded ad instead of cash.
    bool isAds = false;
    float workUnitLength = 300;
    float cashCost = 150;
    Ref<StoreProperties> store;
    Ref<Wardrobe> wardrobe;
    Ref<Animator> animator;
    std::vector<const Clip*> anims;

    float WorkSeconds() const;
    void OnTapped() override;

private:
    void OnEnable() override { PlayAnim(); }
    void OnOnDisable() override;
    void PlayAnim();
    void Hire();
};

/// Shows a store's would-be cashiers while it could use one, and keeps all its staff in the chosen uniform.
class CashierHiringManager final : public Component {
public:
    Ref<StoreProperties> store;
    std::vector<Ref<CashierNPCEnabler>> hiringList;

    void UpdateSkin(int skin);

private:
    void Update() override;
};

}  // namespace sl
