#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/core/Asset.h"

namespace sl {

class ProductSO;

/// A gift for some minutes of play online, once on each calendar day.
class OnlineGiftMileStone final : public Asset {
public:
    float minutes = 0;
    int cash = 0;
    int energy = 0;
    /// A full carton of each.
    std::vector<const ProductSO*> items;
    /// After the gift has been paid and saved.
    Event<> onClaim;

    /// In seconds.
    float GetTime() const { return minutes * 60; }
    bool Claimed() const { return claimed; }
    void LoadState(bool wasClaimed) { claimed = wasClaimed; }
    /// Pays double with `rwd`. A second claim pays nothing.
    void Claim(bool rwd);

private:
    bool claimed = false;
};

}  // namespace sl
