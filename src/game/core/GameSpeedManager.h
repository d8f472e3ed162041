#pragma once

#include "engine/scene/Component.h"

namespace sl {

class Text;

/// The five minutes of double speed that a rewarded ad buys. Its object stays active while the HUD is hidden.
class GameSpeedManager final : public Component {
public:
    Ref<GameObject> speedUpBtn, stopBtn;
    Ref<Text> timer;

    void OnSpeedClick();
    void OnStopClick();

private:
    Routine IE_SpeedUp();
    void SpeedUp(float speed);

    RoutineHandle countdown;
};

}  // namespace sl
