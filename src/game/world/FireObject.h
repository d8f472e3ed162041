#pragma once

#include "engine/scene/Component.h"

namespace sl {

class AudioSource;
class IBurnable;

/// A fire, on the nearest burnable above it. It grows, raises the alarm and burns until it is sprayed down to nothing.
class FireObject final : public Component {
public:
    static constexpr float kFullPower = 30;

    /// Scaled with the power, up to the scale that it was made with.
    Ref<Transform> fireTransform;
    Ref<AudioSource> fireSound;
    float power = 1;

    /// One frame of spraying.
    void Extinguish();

private:
    void Start() override;
    void Update() override;
    void RaiseAlarm();
    void ShowPower();

    /// It is an ancestor's component, and so outlives the fire.
    IBurnable* burnable = nullptr;
    float originalScale = 1;
    /// Seconds until it grows again.
    float extingushingTimeout = 0;
};

/// Once, after a while, sets something near it alight.
class FireSetter final : public Component {
public:
    Template fireObject;
    float fireSpreadTime = 3;

private:
    void Start() override;
    void Spread();
};

}  // namespace sl
