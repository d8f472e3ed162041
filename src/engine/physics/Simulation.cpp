/*
 * Runs a Bullet world that mirrors the scene's colliders and bodies. A solid collider on no free
 * body becomes a static object, while a free body gets one compound shape made of its colliders.
 * Sync brings queued bodies up to date, Step advances the world once, holds fast bodies back at
 * walls and gathers contacts, and Show writes blended poses to the transforms. Show also notes the
 * pose it wrote, which is how Refresh tells a move made elsewhere from its own.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Recycler.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TouchList.h"

namespace sl {
namespace {

constexpr float kWorldReach = 500;
constexpr int kMaxObjects = 16000;
constexpr float kSmallestSize = 0.002f;
/// Poses and sizes closer than this are the same.
constexpr float kSame = 5e-4f;
constexpr float kContactDistance = 0.005f;
constexpr float kLinearDamping = 0.05f, kAngularDamping = 0.45f;
constexpr float kSleepSpeed = 0.12f, kSleepSpin = 0.4f;

std::unique_ptr<btCollisionShape> ShapeOf(const Volume& volume) {
    // Half extents leave out a capsule's round ends, as Bullet's height does: radius 0.3 and a
    // half extent of 0.5 give a height of 1, and 1.6 from tip to tip. A sphere is a capsule of
    // height 0.
    if (volume.radius > 0) return std::make_unique<btCapsuleShape>(volume.radius, volume.halfExtents.y * 2);
    return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.halfExtents, kSmallestSize)));
}

Volume Within(const Transform& frame, Volume volume) {
    // The conjugate undoes a unit rotation. Scale is not undone, so sizes stay those of the world.
    const Quat toLocal = glm::conjugate(frame.Rotation());
    volume.center = toLocal * (volume.center - frame.Position());
    volume.rotation = toLocal * volume.rotation;
    return volume;
}

bool Same(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kSame;
}

bool Same(Quat a, Quat b) {
    // Two turned axes pin down a whole rotation. Comparing components would fail for q and -q,
    // which are the same rotation.
    return Same(a * kUp, b * kUp) && Same(a * kForward, b * kForward);
}

/// A collider that comes and goes (a unit laid on a counter, a car) then takes the memory of the last one's shape.
/// Set before the first body is made, as what one allocator gave only that one may take back.
Physics& RecyclingMemory(Physics& owner) {
    btAlignedAllocSetCustom(Recycler::Allocate, Recycler::Free);
    return owner;
}

btDefaultCollisionConstructionInfo SmallPools() {
    // Bullet sets both pools aside in full at the start, and turns to its allocator for single
    // entries once they run out.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 2048;
    return info;
}

/// Bullet multiplies the two sides' frictions.
float FrictionOf(const Collider& collider) {
    // With roots, the product is the geometric mean: 0.25 against 1 gives 0.5, and two sides of
    // 0.36 give 0.36.
    return std::sqrt(collider.GetMaterial().friction);
}

}  // namespace

bool Simulation::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isStatic = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    // Testing a against b is enough, as the layer matrix is symmetric. Two static objects never
    // need a contact.
    return a->m_collisionFilterGroup & b->m_collisionFilterMask && !(isStatic(a) && isStatic(b));
}

Simulation::Simulation(Physics& owner)
    : physics(RecyclingMemory(owner)),
      configuration(SmallPools()),
      dispatcher(&configuration),
      broadphase(ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMaxObjects, nullptr, true),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(ToBullet(kUp * -Physics::kGravity));
    // Bullet then updates the bounds of active objects only, so code that sets a pose by hand must
    // call updateSingleAabb itself.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bodies that are made inside each other ease apart, and are not flung.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = -kContactDistance;
}

void Simulation::Place(Collider& collider, bool resized) {
    // An object that stays placed only has its pose updated below. Shape, layers and friction are
    // set on adding, so a change to them takes it out first, as does becoming a trigger.
    if (collider.reconfigured || resized) Remove(collider);
    const LayerMask meets = Physics::LayersMeeting(collider.layer);
    if (collider.trigger || !collider.stopsBodies || !meets.Bits()) return;
    if (collider.OnFreeBody()) {
        collider.body->state->outdated |= collider.reconfigured;
        return Enqueue(*collider.body);
    }
    const btTransform pose = ToBullet(collider.volume.center, collider.volume.rotation);
    if (!collider.staticShape) collider.staticShape = std::make_unique<StaticShape>();
    StaticShape& solid = *collider.staticShape;
    btCollisionObject& object = solid.object;
    if (solid.placed) {
        // Wakes what lay against the old place, so that a box falls when its shelf is moved away.
        // The call at the end wakes what is at the new place, and needs the updated bounds.
        WakeAround(object);
        object.setWorldTransform(pose);
        world.updateSingleAabb(&object);
    } else {
        if (!solid.shape || solid.halfExtents != collider.volume.halfExtents ||
            solid.radius != collider.volume.radius) {
            solid.shape = ShapeOf(collider.volume);
            solid.halfExtents = collider.volume.halfExtents;
            solid.radius = collider.volume.radius;
        }
        object.setCollisionShape(solid.shape.get());
        object.setWorldTransform(pose);
        object.setFriction(FrictionOf(collider));
        // Bullet multiplies the two sides' restitutions, so 1 leaves the bounce to the body's own.
        object.setRestitution(1);
        object.setUserPointer(&collider);
        // Counts as inactive, so Bullet neither updates its bounds each step nor tests it against
        // a sleeping body.
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, int(LayerMask(collider.layer).Bits()), int(meets.Bits()));
        solid.placed = true;
    }
    WakeAround(object);
}

void Simulation::Remove(Collider& collider) {
    if (!collider.staticShape || !collider.staticShape->placed) return;
    // Must come before the removal, which takes away the broadphase proxy that WakeAround reads.
    // The shape is kept for the next placing.
    WakeAround(collider.staticShape->object);
    world.removeCollisionObject(&collider.staticShape->object);
    collider.staticShape->placed = false;
}

void Simulation::Enqueue(Rigidbody& body) {
    if (!std::exchange(body.state->queued, true)) changed.push_back(body);
}

void Simulation::Sync() {
    for (const Ref<Rigidbody>& body : changed) {
        if (!body) continue;
        body->state->queued = false;
        if (body->Live() && !body->kinematic) Refresh(*body);
    }
    changed.clear();
}

void Simulation::Withdraw(Rigidbody& body) {
    // Set before the early return, so that a body which is not in the world is rebuilt too.
    body.state->outdated = true;
    if (!std::exchange(body.state->simulated, false)) return;
    WakeAround(body.state->body);
    world.removeRigidBody(&body.state->body);
    std::erase(bodies, &body);
    // Makes the next Step run even if everything sleeps, so that this body's contacts are gathered
    // afresh.
    contactsOutdated = true;
}

// Compares poses in the body's frame, so moving everything together is no change: a body at x = 2
// with a part at 3, and later at 7 and 8, has the part at 1 both times.
bool Simulation::PartsHaveMoved(const Rigidbody& body) {
    return std::ranges::any_of(body.state->parts, [&](const Rigidbody::State::Part& part) {
        const Volume now = Within(*body.transform, part.collider->volume);
        // A sphere has no rotation to compare.
        return !Same(now.center, part.local.center) || !Same(now.halfExtents, part.local.halfExtents) ||
               (now.halfExtents != Vec3() && !Same(now.rotation, part.local.rotation));
    });
}

void Simulation::Refresh(Rigidbody& body) {
    Rigidbody::State& state = *body.state;
    const Vec3 position = body.transform->Position();
    const Quat rotation = body.transform->Rotation();
    // Measured from the pose last shown, so what Show wrote itself comes to nothing here. A real
    // move stops the body, while a mere turn keeps its velocities.
    const bool displaced = !Same(position, state.shownPosition);
    const bool rebuilding = state.outdated || PartsHaveMoved(body);
    if (!displaced && !rebuilding && Same(rotation, state.shownRotation)) return;

    if (state.simulated) WakeAround(state.body);
    if (displaced) {
        state.body.setLinearVelocity({0, 0, 0});
        state.body.setAngularVelocity({0, 0, 0});
    }
    state.shownPosition = position;
    state.shownRotation = rotation;
    if (rebuilding) Rebuild(body);
    // Follows Rebuild, which may shift the centre of mass. With beforeStep at the new pose, Show
    // does not blend from the old one.
    state.beforeStep = ToBullet(position + rotation * state.centerOfMass, rotation);
    state.body.setCenterOfMassTransform(state.beforeStep);
    state.body.activate();
    if (state.simulated) world.updateSingleAabb(&state.body);
}

void Simulation::Rebuild(Rigidbody& body) {
    // Comes first, as it marks the body outdated, and as Bullet must let go of the old compound
    // before that is replaced.
    Withdraw(body);
    Rigidbody::State& state = *body.state;
    state.outdated = false;
    state.parts.clear();
    LayerMask layers, meets;
    Bounds extent;
    body.gameObject->ForEach<Collider>([&](Collider& collider) {
        const LayerMask met = Physics::LayersMeeting(collider.layer);
        if (!collider.leaf || collider.trigger || collider.body != &body || !met.Bits()) return;
        const Volume local = Within(*body.transform, collider.volume);
        state.parts.push_back({collider, local, ShapeOf(local)});
        extent.Add(local.Extent().min);
        extent.Add(local.Extent().max);
        layers = layers | collider.layer;
        meets = meets | met;
    });
    if (state.parts.empty()) return;

    const Vec3 size = extent.Size();
    state.centerOfMass = body.centerOfMass.value_or(extent.Center());
    // Half the shortest side: 0.2 for parts that span 0.4 by 1 by 2. StopAtWalls sizes its sphere
    // by it.
    state.innerRadius = std::min({size.x, size.y, size.z}) / 2;
    state.compound = std::make_unique<btCompoundShape>(false);
    for (const auto& part : state.parts) {
        // Bullet takes a body's origin as its centre of mass, so the parts are shifted to lie
        // around it. Their order must match that of state.parts, as contacts name a part by index.
        state.compound->addChildShape(ToBullet(part.local.center - state.centerOfMass, part.local.rotation),
                                      part.shape.get());
    }
    btVector3 inertia;
    state.compound->calculateLocalInertia(body.mass, inertia);
    btRigidBody& rigid = state.body;
    rigid.setCollisionShape(state.compound.get());
    rigid.setMassProps(body.mass, inertia);
    // A Bullet body has one friction and one restitution, so the first part's stand for all.
    rigid.setFriction(FrictionOf(*state.parts[0].collider));
    rigid.setRestitution(state.parts[0].collider->material.bounciness);
    rigid.setDamping(kLinearDamping, kAngularDamping);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    rigid.setUserPointer(&body);
    rigid.setWorldTransform(
        ToBullet(state.shownPosition + state.shownRotation * state.centerOfMass, state.shownRotation));
    world.addRigidBody(&rigid, int(layers.Bits()), int(meets.Bits()));
    bodies.push_back(&body);
    state.simulated = true;
}

void Simulation::WakeAround(const btCollisionObject& object) {
    // The object must be in the world, or it has no proxy. Bounding boxes decide, so a body that
    // is merely close may wake as well.
    const btBroadphaseProxy& near = *object.getBroadphaseHandle();
    for (Rigidbody* body : bodies) {
        btRigidBody& rigid = body->state->body;
        const btBroadphaseProxy& proxy = *rigid.getBroadphaseHandle();
        if (proxy.m_collisionFilterGroup & near.m_collisionFilterMask &&
            TestAabbAgainstAabb2(proxy.m_aabbMin, proxy.m_aabbMax, near.m_aabbMin, near.m_aabbMax)) {
            rigid.activate();
        }
    }
}

void Simulation::Step(TouchList& contacts) {
    bool anyAwake = false;
    for (Rigidbody* body : bodies) {
        body->state->beforeStep = body->state->body.getWorldTransform();
        anyAwake |= body->state->body.isActive();
    }
    // While all sleep, the step is skipped and the contact list stays as it was. The exchange
    // comes first so that the flag is cleared either way.
    if (!std::exchange(contactsOutdated, false) && !anyAwake) return;
    // With 0 substeps, Bullet advances by exactly this time and keeps no remainder of its own.
    world.stepSimulation(Time::kFixedDelta, 0);
    for (Rigidbody* body : bodies) StopAtWalls(*body);
    CollectContacts(contacts);
}

/// Bullet's own continuous collision leaves compound shapes out.
void Simulation::StopAtWalls(Rigidbody& body) {
    Rigidbody::State& state = *body.state;
    btTransform& pose = state.body.getWorldTransform();
    // A sphere smaller than the body keeps clear of the floor it rests on. An inner radius of 0.2
    // gives 0.16, and a step of up to 0.08 is left to the solver.
    const Volume core = Volume::Sphere(FromBullet(state.beforeStep.getOrigin()), state.innerRadius * 0.8f);
    const Vec3 move = FromBullet(pose.getOrigin()) - core.center;
    const float length = glm::length(move);
    if (length <= core.radius / 2) return;

    const Vec3 direction = move / length;
    const uint32_t meets = state.body.getBroadphaseHandle()->m_collisionFilterMask;
    float clear = length;
    const Bounds reach = Volume::Sphere(core.center, core.radius + length).Extent();
    physics.solidTree->ForEachIn(reach, [&](const Collider& other) {
        if (!other.staticShape || !other.staticShape->placed || !(LayerMask(other.layer).Bits() & meets)) return;
        // One that it is in already is the solver's business.
        const auto hit = Sweep(core, direction, clear, other.volume);
        if (hit && hit->distance > 0) clear = hit->distance;
    });
    // Only the position is pulled back. The velocity stays, so the solver meets the wall in the
    // next step.
    if (clear < length) pose.setOrigin(ToBullet(core.center + direction * clear));
}

void Simulation::CollectContacts(TouchList& contacts) {
    const auto colliderOf = [](const btCollisionObject& object, int part) -> Collider& {
        if (object.isStaticObject()) return *static_cast<Collider*>(object.getUserPointer());
        return *static_cast<Rigidbody*>(object.getUserPointer())->state->parts.at(part).collider;
    };
    contacts.Doubt([](const Collider&) { return true; });
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point counts within 5 millimetres, or farther off if it bore an impulse in this
            // step.
            if (point.getDistance() > kContactDistance && point.getAppliedImpulse() == 0) continue;
            contacts.Add(colliderOf(*manifold.getBody0(), point.m_index0),
                         colliderOf(*manifold.getBody1(), point.m_index1));
            break;
        }
    }
}

void Simulation::Show() {
    for (Rigidbody* body : bodies) {
        Rigidbody::State& state = *body->state;
        const bool atRest = !state.body.isActive();
        // A body that has just come to rest is written once more, at its final pose, and then left
        // alone until it wakes.
        if (std::exchange(state.shownAtRest, atRest) && atRest) continue;
        const btTransform &from = state.beforeStep, &to = state.body.getWorldTransform();
        // Shows the way between the last two steps: at a fraction of 0.25, a move from 1 to 1.2
        // shows as 1.05.
        const float t = atRest ? 1 : Time::PhysicsFraction();
        const Quat rotation = Lerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), t);
        const Vec3 center = Lerp(FromBullet(from.getOrigin()), FromBullet(to.getOrigin()), t);
        body->transform->SetPose(center - rotation * state.centerOfMass, rotation);
        // Read back from the transform, so that Refresh compares with exactly what the transform
        // reports.
        state.shownPosition = body->transform->Position();
        state.shownRotation = body->transform->Rotation();
    }
}

}  // namespace sl
