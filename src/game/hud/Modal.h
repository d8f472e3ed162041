#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// What a panel or a close-up view takes from the player while it is up.
struct Takes {
    bool input = false;
    bool overlay = false;
    bool consistentUI = false;
    /// Pauses the game.
    bool time = false;
};

inline constexpr Takes kTakesNothing{};
inline constexpr Takes kDialog{.input = true};
inline constexpr Takes kCloseUp{.input = true, .overlay = true};
inline constexpr Takes kFullScreen{.input = true, .overlay = true, .consistentUI = true};
inline constexpr Takes kPausingFullScreen{.input = true, .overlay = true, .consistentUI = true, .time = true};

/// Replaces what `holder` has taken. The player gets each thing back when its last holder has let go or is gone.
void TakeScreen(const Object& holder, Takes takes);
inline void ReleaseScreen(const Object& holder) {
    TakeScreen(holder, kTakesNothing);
}

/// Takes the screen for as long as its object is active, so a panel cannot forget to give it back.
/// A UIFadeZoomIn on the same object gives it back as soon as the pop-out starts.
class Modal final : public Component {
public:
    explicit Modal(Takes what) : takes(what) {}

private:
    void OnEnable() override { TakeScreen(*this, takes); }
    void OnDisable() override { ReleaseScreen(*this); }

    Takes takes;
};

/// A popup that blocks input, and goes away by itself after half a minute of game time.
class BlockInputPopup final : public Component {
public:
    bool pauseTime = false;

private:
    void OnEnable() override;
    void OnDisable() override { ReleaseScreen(*this); }
    Routine IE_AutoHide();
};

}  // namespace sl
