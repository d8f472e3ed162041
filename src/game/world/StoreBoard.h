#pragma once

#include "game/world/Interactable.h"

namespace sl {

class StoreProperties;

/// The open/closed board: the only thing that opens or closes a store. Every launch starts closed.
class StoreBoard final : public Interactable {
public:
    Ref<StoreProperties> store;

    void SetStoreOpen(bool isOpen);
    void OnTapped() override;
    bool NeedsEmptyHands() const override { return true; }

private:
    void OnStart() override;
    void Update() override;
    /// Refused, either way, while the store has no checkout table.
    void ToggleStore();

    bool isStoreOpen = false;
    /// Toggles since the last interstitial.
    int count = 0;
    float startingRotation = 0;
};

/// The sign with the store's name, which is tapped to change it.
class StoreName final : public Interactable {
public:
    void OnTapped() override;
    bool NeedsEmptyHands() const override { return true; }

private:
    void ShowHint() override;
};

}  // namespace sl
