/*
 * Tells the physics world when a collider changes, and works out its shape in world space. Changes
 * of setting, shape, layer or parent go through Invalidate, which queues a live collider as
 * reconfigured; a mere move queues it without that mark. Disabling skips the queue and removes it
 * directly.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"

namespace sl {

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    trigger = isTrigger;
    Invalidate();
    return *this;
}

void Collider::SetMaterial(PhysicsMaterial newMaterial) {
    material = newMaterial;
    Invalidate();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    const Ref<Rigidbody> nearest = gameObject->GetInParent<Rigidbody>();
    // When the nearest body is not live the answer is null, even if a live one sits higher up.
    return nearest && nearest->Live() ? nearest : nullptr;
}

void Collider::Invalidate() {
    reconfigured = true;
    if (Live()) Scene::Get<Physics>().Enqueue(*this);
}

void Collider::OnEnable() {
    Invalidate();
}

void Collider::OnDisable() {
    Scene::Get<Physics>().Remove(*this);
}

void Collider::OnChanged(Change change) {
    if (change == Change::Pose) Scene::Get<Physics>().Enqueue(*this);
    if (change == Change::Layer || change == Change::Parent) Invalidate();
}

bool Collider::OnFreeBody() const {
    return body && !body->IsKinematic();
}

void BoxCollider::SetShape(Vec3 newSize, Vec3 newCenter) {
    size = newSize;
    center = newCenter;
    Invalidate();
}

Volume BoxCollider::WorldVolume() const {
    return {transform->TransformPoint(center), transform->Rotation(), glm::abs(size) * transform->LossyScale() * 0.5f};
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = transform->LossyScale();
    // A sphere stays round under uneven scale: radius 0.5 at scale (1, 2, 1) becomes 1.
    return Volume::Sphere(transform->TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = transform->LossyScale();
    // Capsule is given the bottom end, not the middle, so the centre is set separately.
    Volume capsule = Volume::Capsule({}, height * scale.y, radius * std::max(scale.x, scale.z));
    capsule.center = transform->TransformPoint(center);
    capsule.rotation = transform->Rotation();
    return capsule;
}

}  // namespace sl
