#pragma once

#include "engine/scene/Component.h"
#include "platform/Services.h"

namespace sl {

class Text;

/// Sends the attribution event whose token is configured under `name`.
void Attribute(const std::string& name, const Attribution::Parameters& partnerParameters = {});

/// Tells attribution when a new player's launches and ads reach a milestone.
class TrackingEvent final : public Component {
public:
    static inline Ref<TrackingEvent> instance;

    void CountFullAds();
    void CountRewardAds();

private:
    void Awake() override;
    void Start() override { CountSession(); }
    void CountSession();
};

/// Reports the seconds of game time played: by the hour, and what there is on pause and quit.
class CheckTimePush final : public Component {
    void Start() override;
    Routine IE_Tick();
    void Push();

    int timeRun = 0;
};

/// A developer's button that switches attribution between its sandbox and production.
class AdjustSandboxToggle final : public Component {
public:
    Ref<Text> label;

    void ToggleSandbox();

private:
    void Update() override;
};

}  // namespace sl
