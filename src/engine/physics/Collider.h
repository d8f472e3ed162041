#pragma once

#include <memory>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

struct btDbvtNode;

namespace sl {

class Rigidbody;
struct StaticShape;

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;
};

/// Gives its object a shape, which follows the object's pose, scale, layer and activity. It belongs to the nearest
/// Rigidbody at or above its object, and stays where it is put when there is none.
class Collider : public Component {
public:
    ~Collider() override;

    // Raised after a physics step, on both colliders, each with the other. A trigger senses the solid colliders that
    // have a body or have ever moved, where the collision matrix lets their layers meet. A collider that is disabled
    // or destroyed exits at once.
    Event<Collider&> triggerEntered, triggerStayed, triggerExited;
    /// A contact needs a body that is not kinematic on one side.
    Event<Collider&> contactEntered, contactStayed, contactExited;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool isTrigger = true);
    PhysicsMaterial GetMaterial() const { return material; }
    void SetMaterial(PhysicsMaterial newMaterial);

    Ref<Rigidbody> AttachedBody() const;
    /// On a body that is not kinematic, as of the last query or step.
    bool OnFreeBody() const;
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().Extent(); }
    /// Has the collider looked at afresh before the next query or step.
    void Invalidate();

protected:
    Collider();

private:
    friend class FirstPersonCharacter;
    friend class Physics;
    friend class Simulation;
    friend class TouchList;

    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(Change change) override;

    PhysicsMaterial material;
    bool trigger = false;
    /// False for a character's capsule, which bodies pass through.
    bool stopsBodies = true;

    // What the physics world last saw of it.
    Volume volume;
    Layer layer = Layer::Default;
    Ref<Rigidbody> body;
    btDbvtNode* leaf = nullptr;
    std::unique_ptr<StaticShape> staticShape;
    /// Orders results and events, as an address must not.
    uint32_t serial = 0;
    bool listedAsTrigger = false, queued = false, reconfigured = false, mobile = false, movedSinceStep = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

    Vec3 Size() const { return size; }
    Vec3 Center() const { return center; }
    void SetShape(Vec3 newSize, Vec3 newCenter = {});
    Volume WorldVolume() const override;

private:
    Vec3 size, center;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = {})
        : radius(sphereRadius), center(sphereCenter) {}

    Volume WorldVolume() const override;

private:
    float radius;
    Vec3 center;
};

/// Along its object's Y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 capsuleCenter = {})
        : radius(capsuleRadius), height(capsuleHeight), center(capsuleCenter) {}

    float Height() const { return height; }
    Volume WorldVolume() const override;

private:
    float radius, height;
    Vec3 center;
};

}  // namespace sl
