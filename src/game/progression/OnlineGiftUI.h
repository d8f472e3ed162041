#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

class Image;
class OnlineGiftMileStone;
class OnlineGiftUI;
class Text;
class UIShake;

/// One milestone on the gift panel.
class OnlineMilestoneUI final : public Component {
public:
    OnlineGiftMileStone* data = nullptr;
    Ref<OnlineGiftUI> onlineGiftUI;
    Ref<Text> timeText;
    Ref<Image> bg;
    Ref<UIShake> uIShake;
    /// The mark of a gift that has been claimed.
    Ref<GameObject> claimed;
    Color availableColor;
    /// Builds the copy of the gift that flies to the claim popup.
    Template copy;

    void OnClick();

private:
    void Update() override;

    bool changedColor = false;
};

/// The gift panel: the milestones along a bar, and the popup that claims one.
class OnlineGiftUI final : public Component {
public:
    Ref<GameObject> claimPanel, itemPos;
    /// Shown only while the cheat button is.
    Ref<GameObject> speedUpBtn;
    Ref<Image> fill;
    std::vector<Ref<Image>> completeCircle;

    void UpdateVisual();
    void OnClose();
    void OnSpeedUp();
    void OnClaimOpen(const OnlineMilestoneUI& milestone);
    /// With `rwd` the gift is doubled for an ad. If that earns nothing, the popup stays open.
    void OnClaim(bool rwd);

private:
    void OnEnable() override;
    void Claim(bool rwd);

    OnlineGiftMileStone* selectedMilestone = nullptr;
    Ref<GameObject> selectedCopy;
};

}  // namespace sl
