#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// Shows an interstitial on a timer, while the player is idle in a store that runs itself.
class AdBreakManager final : public Component {
    void Start() override;
    void Update() override;
    bool Counts() const;
    Routine IE_AdBreak();
    void EndAdBreak();
    void Restart();

    bool isAdBreakActive = false;
    /// Seconds of game time.
    float cooldown = 0;
};

/// The pause before the interstitial on leaving the checkout. Activating its object starts it.
class AdBreak final : public Component {
public:
    float delayTime = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine IE_Pause();
};

}  // namespace sl
