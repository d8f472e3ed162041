#pragma once

#include "game/computer/Tabs.h"

namespace sl {

class ScrollView;

/// Offers of cash and energy for an ad, side by side in a view that scrolls across.
class BankPanel final : public TabPanel {
public:
    static constexpr int kReward = 10;

    Ref<ScrollView> scrollRect;

    void PurchaseCashRwAds();
    void PurchaseEnergyRwAds();

    /// From 0 at the left end to 1 at the right.
    float ScrollPosition() const;
    /// Glides to a scroll position.
    void OnMove(float pos);
    bool ScrollMoving() const { return moveTween.Running(); }

private:
    Tween moveTween;
};

/// Makes a second-level tab a bookmark of the bank: it scrolls to its place, and lights up when that is in view.
class BankTabMoveScroll final : public Component {
public:
    Ref<BankPanel> bank;
    Ref<TabBtnHorizontal> btn;
    float pos = 0;
    float minActive = 0, maxActive = 0;

    void OnMove() { bank->OnMove(pos); }

private:
    void Update() override;
};

}  // namespace sl
