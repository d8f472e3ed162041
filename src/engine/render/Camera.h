#pragma once

#include "engine/render/Listed.h"

namespace sl {

/// A point of view, looking along its object's forward. The live one with the highest priority is shown; among equals,
/// the one enabled last.
class Camera final : public Listed<Camera> {
public:
    int priority = 0;
    /// Vertical, in degrees.
    float fieldOfView = 60;

private:
    friend class MainCamera;

    void OnEnable() override;

    uint64_t enabledAt = 0;
};

struct ViewRay {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

/// What the player sees: follows the leading Camera, and blends when another takes the lead. Needs no GL context.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left.
class MainCamera final : public System {
public:
    static constexpr float kNear = 0.08f;
    static constexpr float kFar = 400;

    /// How long a blend that begins from now on takes, in unscaled seconds. 0 cuts.
    float defaultBlendTime = 0.5f;
    /// Objects on these layers, and everything under them, are drawn over the world while they are close by.
    LayerMask firstPersonLayers;
    /// Objects on these layers are never drawn.
    LayerMask hiddenLayers;

    Ref<Camera> ActiveCamera() const { return active ? active : Leader(); }
    bool IsBlending() const { return blendElapsed < blendTime; }

    Vec3 Position() const { return Current().position; }
    Quat Rotation() const { return Current().rotation; }
    Vec3 Forward() const { return Rotation() * kForward; }
    float FieldOfView() const { return Current().fieldOfView; }

    ViewRay ViewportPointToRay(Vec2 point) const;
    ViewRay ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the view, and negative behind it.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    friend class Camera;

    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };

    void Step(Phase phase) override;
    static Ref<Camera> Leader();
    Shot Current() const;
    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfExtent() const;

    Ref<Camera> active;
    Shot shown, blendStart;
    float blendTime = 0, blendElapsed = 0;
    uint64_t enableCount = 0;
};

}  // namespace sl
