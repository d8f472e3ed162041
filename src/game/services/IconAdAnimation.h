#pragma once

#include "engine/scene/Component.h"

namespace sl {

class CanvasGroup;

/// The mark on a button that leads to an ad: it drops in, then claps its board every few seconds.
class IconAdAnimation final : public Component {
public:
    Ref<Transform> upper;
    Ref<CanvasGroup> canvasGroup;
    float delay = 1;

private:
    void OnEnable() override;
    Routine IE_Loop();
};

}  // namespace sl
