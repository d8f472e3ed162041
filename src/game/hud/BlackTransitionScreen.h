#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// The shutter: it closes over the screen, runs an action while nothing can be seen, and opens again.
class BlackTransitionScreen final : public Component {
public:
    /// What turns, and its two halves.
    Ref<Transform> shutter, blackPanel1, blackPanel2;
    float duration = 0.5f;
    /// How long the screen stays black, in game time.
    float delay = 0.5f;

    /// False, and the action is dropped, while another transition is running.
    bool Show(Callback<> fullyCloseAction);
    bool Running() const { return gameObject->ActiveSelf(); }

private:
    Routine IE_Transition(Callback<> fullyClosed);
    Routine IE_MoveHalves(float gap, float degrees);
};

}  // namespace sl
