#pragma once

#include "engine/scene/Component.h"

// Effects that play once each time their object is activated. Offsets are from where layout puts the object.

namespace sl {

/// Fades in.
class UIFadeUp final : public Component {
public:
    float time = 1;
    bool ignoreTimescale = false;

    /// Fades out, then deactivates.
    void Close(float delay = 0);

private:
    void OnEnable() override;
};

/// Slides in from the right, and out to the left. Unscaled.
class UIAppearFromRight final : public Component {
public:
    bool delayWithSiblingIndex = false;
    float delayTime = 0;
    float deltaX = 0;
    float moveTime = 0.3f;

    void Close(bool disable = true, float delaySpeedMul = 1);

private:
    void OnEnable() override;
    float Delay() const;
};

/// Rises into place. Unscaled.
class UIAppearFromBellow final : public Component {
public:
    bool delayWithSiblingIndex = false;
    float delayTime = 0;
    float deltaY = 0;
    float moveDuration = 0.3f;

private:
    void OnEnable() override;
};

/// Grows from nothing.
class UIShowUp final : public Component {
public:
    float delay = 0;

    /// Shrinks, then deactivates.
    void Close();

private:
    void OnEnable() override;
};

/// Fades in, and after `fadeDelayTime` out again; then deactivates.
class UIAutoFadeInAndOut final : public Component {
public:
    float fadeDelayTime = 1;
    float fadeTime = 1;

private:
    void OnEnable() override;
};

/// Flashes up, stays for `delay`, fades and deactivates.
class AutoDisableUI final : public Component {
public:
    float delay = 0;

private:
    void OnEnable() override;
};

/// Drifts along y, fades over the second half of the way, and destroys its object.
class UIFlyUp final : public Component {
public:
    float time = 1;
    float distance = -300;

private:
    void OnEnable() override;
};

}  // namespace sl
