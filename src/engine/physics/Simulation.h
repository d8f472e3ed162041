#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace sl {

class Physics;
class TouchList;

/// A solid collider that bodies run into and cannot move. It is kept while the collider is off, to be placed again.
struct StaticShape : Recycled {
    std::unique_ptr<btCollisionShape> shape;
    /// The size that the shape was made for.
    Vec3 halfExtents;
    float radius = 0;
    btCollisionObject object;
    /// In the world now.
    bool placed = false;
};

struct Rigidbody::State {
    struct Part {
        Ref<Collider> collider;
        /// In the space of the body's object, unscaled.
        Volume local;
        std::unique_ptr<btCollisionShape> shape;
    };

    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    /// Its origin is the centre of mass, which is `centerOfMass` from the object's.
    btRigidBody body{1, nullptr, nullptr};
    Vec3 centerOfMass;
    /// Half of its thinnest side.
    float innerRadius = 0;
    btTransform beforeStep;
    /// Where the simulation last put the object, or found it: any other pose is the game's doing.
    Vec3 shownPosition;
    Quat shownRotation;
    bool simulated = false, queued = false, outdated = true, shownAtRest = false;
};

/// The Bullet world: free bodies, and the colliders that they run into. It costs nothing while every body sleeps.
class Simulation {
public:
    explicit Simulation(Physics& owner);

    /// Follows a collider that has just been taken in; `resized` is false when its pose alone is new.
    void Place(Collider& collider, bool resized);
    void Remove(Collider& collider);
    void Enqueue(Rigidbody& body);
    /// Takes in the changes to the bodies, once the colliders' have been.
    void Sync();
    void Withdraw(Rigidbody& body);

    void Step(TouchList& contacts);
    /// Puts the objects of the moving bodies between their last two steps.
    void Show();

private:
    struct LayerFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void Refresh(Rigidbody& body);
    void Rebuild(Rigidbody& body);
    void StopAtWalls(Rigidbody& body);
    void CollectContacts(TouchList& contacts);
    void WakeAround(const btCollisionObject& object);
    static bool PartsHaveMoved(const Rigidbody& body);

    Physics& physics;
    LayerFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    /// Bullet's tree broadphase orders its pairs by address, which no replay would survive.
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<Rigidbody*> bodies;
    std::vector<Ref<Rigidbody>> changed;
    bool contactsOutdated = false;
};

}  // namespace sl
