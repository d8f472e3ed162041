#pragma once

#include "engine/scene/Component.h"

namespace sl {

class FirstPersonCharacter;

/// Moves its object about its parent as a walker's hands or head move: trailing a turn, bobbing with each step and
/// dipping on landing. Distances are metres and angles degrees.
class SwayNBobScript final : public Component {
public:
    /// An offset over the time of a jump or a landing, which runs from 0 to kCurveEnd. May be null.
    using Curve = Vec3 (*)(float time);
    static constexpr float kCurveEnd = 0.3f;

    Ref<FirstPersonCharacter> character;
    /// For each unit of the look input, and at most.
    float step = 0.01f, maxStepDistance = 0.06f;
    float rotationStep = 4, maxRotationStep = 5;
    /// How quickly position and rotation follow, per second.
    float smooth = 10, smoothRot = 12;
    Vec3 travelLimit{0.025f};
    Vec3 bobLimit{0.01f};
    Curve jumpPos = nullptr, jumpRot = nullptr, landPos = nullptr, landRot = nullptr;
    float jumpRotExageration = 1, landRotExageration = 1;

private:
    struct Offset {
        Vec3 position, euler;
    };

    void Start() override;
    void Update() override;
    void OnJump();
    void OnLand();
    Offset Sway(Vec2 lookInput) const;
    Offset Bob(Vec2 walkInput);
    Offset JumpMotion();
    Offset LandMotion();

    /// The bob's phase, in radians.
    float speedCurve = 0;
    bool jumped = false, landing = false;
    float jumpCurveTime = 0, landCurveTime = 0, fallTimer = 0;
};

}  // namespace sl
