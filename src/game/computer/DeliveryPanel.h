#pragma once

#include "engine/scene/Component.h"

namespace sl {

class Text;

/// The HUD's countdown to the next delivery, with the two ways of cutting it short.
class DeliveryPanel final : public Component {
public:
    Ref<Text> noti;
    Ref<Text> energyCostText;

    void UpdateDeliveryTime(float timeLeft);
    void ShowEffect();
    /// For an ad, or else for energy.
    void SpeedUp(bool isRwAds);

private:
    void OnEnable() override { ShowEffect(); }
    void Skip(bool isRwAds);

    int energyCost = 0;
    int shownSeconds = -1;
};

}  // namespace sl
