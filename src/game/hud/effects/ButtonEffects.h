#pragma once

#include "engine/scene/Component.h"

// Each of these goes on an object that has a Button.

namespace sl {

/// Bounces on every click.
class ButtonEffect final : public Component {
public:
    bool showEffectOnStart = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Bounce(float scale);
};

class ButtonClickSound final : public Component {
public:
    /// Sounds even before the game has loaded.
    bool ignoreLoading = false;

private:
    void Awake() override;
};

/// Reports every click to analytics, by the object's name and path.
class UITrackedButton final : public Component {
public:
    /// Set while a click would tell what the player is typing, such as a passcode: it is neither reported nor logged.
    bool withheld = false;

private:
    void Awake() override;
};

}  // namespace sl
