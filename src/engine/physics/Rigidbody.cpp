/*
 * Passes velocities and impulses to a Bullet body, and leaves poses and shapes to the simulation:
 * a change to those only queues the body, and Physics::Sync applies it. The setters go through
 * Rouse, which syncs first and turns kinematic bodies away.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"

namespace sl {

Rigidbody::Rigidbody(bool isKinematic) : state(std::make_unique<State>()), kinematic(isKinematic) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic == kinematic) return;
    kinematic = isKinematic;
    state->body.setLinearVelocity({0, 0, 0});
    state->body.setAngularVelocity({0, 0, 0});
    if (Live()) Reset();
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(state->body.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (Rouse()) state->body.setLinearVelocity(ToBullet(velocity));
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (Rouse()) state->body.setAngularVelocity(ToBullet(velocity));
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    // Worked out from mass here, as Bullet is given the mass only when the body is built: an
    // impulse of 6 on a mass of 2 adds 3 metres a second.
    if (Rouse()) state->body.setLinearVelocity(ToBullet(Velocity() + impulse / mass));
}

void Rigidbody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    if (!Rouse() || !state->simulated) return;
    state->body.applyImpulse(ToBullet(impulse), ToBullet(point - transform->TransformPoint(state->centerOfMass)));
}

void Rigidbody::MovePosition(Vec3 position) {
    // Moving the transform makes the sync in SetVelocity find the body displaced and stop it. So
    // both velocities are read first and set again after.
    const Vec3 velocity = Velocity(), spin = FromBullet(state->body.getAngularVelocity());
    transform->SetPosition(position);
    SetVelocity(velocity);
    SetAngularVelocity(spin);
}

bool Rigidbody::IsSleeping() const {
    return !state->body.isActive();
}

void Rigidbody::OnEnable() {
    // Makes the present position the known one, so that the first Refresh sees no jump and keeps a
    // velocity set earlier.
    state->shownPosition = transform->Position();
    Reset();
}

void Rigidbody::OnDisable() {
    Reset();
}

void Rigidbody::OnChanged(Change change) {
    if (change == Change::Pose) Scene::Get<Physics>().simulation->Enqueue(*this);
}

void Rigidbody::Reset() {
    Simulation& simulation = *Scene::Get<Physics>().simulation;
    simulation.Withdraw(*this);
    simulation.Enqueue(*this);
    gameObject->ForEach<Collider>([](Collider& collider) { collider.Invalidate(); });
}

bool Rigidbody::Rouse() {
    // A move made before this call must not stop the body after it.
    Scene::Get<Physics>().Sync();
    state->body.activate();
    return !kinematic;
}

void RemoveRigidbody(GameObject& object) {
    const Ref<Rigidbody> body = object.Get<Rigidbody>();
    if (!body) return;
    body->SetEnabled(false);
    Destroy(body);
}

}  // namespace sl
