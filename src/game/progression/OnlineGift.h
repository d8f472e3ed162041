#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/progression/OnlineGiftMileStone.h"

namespace sl {

class Text;
class UIShake;

/// "00:04:59", with the fraction of a second dropped.
std::string HoursMinutesAndSeconds(float seconds);

/// Counts today's seconds of play while the device is online, and shows on the HUD's button what they have earned.
class OnlineGift final : public Component {
public:
    Ref<Text> countDownTimer, giftCount;
    Ref<GameObject> giftCountVisual;
    Ref<UIShake> btn;
    /// Earliest first; never empty.
    std::vector<OnlineGiftMileStone*> giftMilestones;

    float OnlineTime() const { return onlineTime; }
    void SetOnlineTimer(float time);
    bool Reached(const OnlineGiftMileStone& milestone) const { return milestone.GetTime() <= onlineTime; }

private:
    void Start() override { StartRoutine(IE_CheckInternet()); }
    void Update() override;
    Routine IE_CheckInternet();
    Routine IE_Ping();
    void Count();

    bool internet = false;
    std::optional<bool> pingAnswer;
    float onlineTime = 0;
    /// The whole second that the label shows, if it shows one.
    std::optional<int> currentSecond;
};

}  // namespace sl
