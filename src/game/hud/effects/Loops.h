#pragma once

#include "engine/scene/Component.h"

// Effects that repeat on game time while they are enabled, and start afresh each time they are.

namespace sl {

/// The base of the effects whose look is a function of the time since they were enabled.
class LoopingEffect : public Component {
private:
    virtual void Pose(float elapsed) = 0;
    void OnEnable() override;
    void Update() override;

    double enabledAt = 0;
};

/// Fades down to `minAlpha` and up again.
class UIBlink final : public LoopingEffect {
public:
    float blinkDuration = 0.4f;
    float minAlpha = 0;
    float maxAlphaDelay = 0;

private:
    void Pose(float elapsed) override;
};

/// Shrinks and swells.
class Jiggle final : public LoopingEffect {
public:
    float time = 0.5f;
    float deltaSize = 0.1f;

private:
    void Pose(float elapsed) override;
    void OnDisable() override { transform->SetLocalScale(1); }
};

/// Moves to and fro between two offsets.
class LeftRight final : public LoopingEffect {
public:
    Vec2 left, right;
    float time = 0.5f;

private:
    void Pose(float elapsed) override;
};

/// Sweeps from `deltaX` to its opposite, again and again.
class UISwipeLeftToRight final : public LoopingEffect {
public:
    float deltaX = -500;
    float duration = 4;

private:
    void Pose(float elapsed) override;
};

/// A ripple: doubles in size while it fades.
class UICircleZoomEffect final : public LoopingEffect {
public:
    float delay = 0;

private:
    void Pose(float elapsed) override;
};

/// Rattles every `interval` seconds, out of step with its neighbours.
class UIShake final : public Component {
public:
    float interval = 2;
    /// Degrees.
    float intensity = 10;
    bool scaleParent = false;

private:
    void Start() override;
    void Update() override;
    void Shake();

    float timer = 0;
};

}  // namespace sl
