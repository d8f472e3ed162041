#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// Brings customers into the store, holds the game's few global flags, and offers the start-up popups.
class GameManager final : public Component {
public:
    /// Set when the first customer of this launch starts taking products.
    bool firstCustomerInteracted = false;
    /// Every delivery arrives at once.
    bool freeDelivery = false;
    float minSpawnInterval = 5;
    float maxSpawnInterval = 15;

    /// Blocks every ad but the rewarded ones.
    bool NoAds() const { return noAds; }
    void SetNoAds(bool isNoAds);

private:
    void Start() override;
    Routine IE_StartUp();

    bool noAds = false;
};

}  // namespace sl
