#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace sl {

/// Someone who walks: an upright capsule with its feet at the object's position, moved once a frame by sweeps.
/// It slides along walls, steps over kerbs and shoves loose bodies aside. Set the transform to put it elsewhere.
class FirstPersonCharacter : public Component {
public:
    float radius = 0.3f;
    float height = 1.75f;
    float stepHeight = 0.25f;
    /// Metres a second, and metres a second squared.
    float walkSpeed = 3.4f;
    float acceleration = 30;
    float braking = 45;
    float jumpSpeed = 4;
    /// Walking is relative to this transform's yaw, when there is one.
    Ref<Transform> cameraTransform;
    /// What it pushes past, such as people: they ease it out but never stop it, so that a crowd cannot wall it in.
    LayerMask yielding;
    Event<> jumped;

    /// Level, and no longer than 1; a shorter one walks more slowly.
    Vec3 MovementDirection() const { return movementDirection; }
    void SetMovementDirection(Vec3 direction);
    void Jump();
    /// Also ends any walk or fall that is under way.
    void Teleport(Vec3 position);

    /// How it really moved in the last frame: zero when walking into a wall.
    Vec3 Velocity() const { return velocity; }
    float Speed() const { return glm::length(velocity); }
    bool IsGrounded() const { return grounded; }
    bool IsFalling() const { return !grounded; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Obstacle {
        Volume volume;
        /// What stands still: it can be stood on, and it pushes the character out.
        bool fixed;
        /// Someone to push past: it pushes the character out, but never stops a move.
        bool yields;
    };

    /// Called every frame, before the move.
    virtual void HandleInput() {}

    Volume BodyAt(Vec3 feet) const;
    void Survey(Vec3 feet, float reach);
    void Shove(Collider& collider, Vec3 feet) const;
    Vec3 WayOut(Vec3 feet) const;
    Vec3 Slide(Vec3 feet, Vec3 move) const;
    std::optional<float> GroundBelow(Vec3 feet, float depth) const;
    float Settle(Vec3 feet, float seconds);

    Ref<Collider> capsule;
    std::vector<Obstacle> nearby;
    Vec3 movementDirection, walkVelocity, velocity, lastPosition;
    float verticalSpeed = 0;
    bool grounded = true;
};

}  // namespace sl
