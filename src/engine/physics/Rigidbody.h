#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace sl {

/// Lets its object fall, tumble and be pushed, with the solid colliders at and below it as its shape. It sleeps when
/// at rest, and waits where it is while none of those colliders is on a layer that meets another.
/// Setting the transform, as a tween does, puts the body there and stops it.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(bool isKinematic = false);
    ~Rigidbody() override;

    /// Kilograms. Set it before the body first moves.
    float mass = 1;
    /// In the object's space. Unless set, it is the middle of the colliders.
    std::optional<Vec3> centerOfMass;

    /// A kinematic body is an obstacle that only its transform moves.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    void SetAngularVelocity(Vec3 velocity);
    void AddImpulse(Vec3 impulse);
    /// At a point in the world, which also turns it.
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    /// Puts the body somewhere else, moving as it was.
    void MovePosition(Vec3 position);
    bool IsSleeping() const;

private:
    friend class Physics;
    friend class Simulation;
    struct State;

    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(Change change) override;
    /// Has the body and its colliders put together afresh.
    void Reset();
    /// False for a kinematic body, which nothing stirs.
    bool Rouse();

    std::unique_ptr<State> state;
    bool kinematic;
};

/// Stops an object's body at once and destroys it. Does nothing to an object without one.
void RemoveRigidbody(GameObject& object);

}  // namespace sl
