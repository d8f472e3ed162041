#pragma once

#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestScene.h"

namespace sl {

/// A thin, walkable floor at y = 0, 24 m each way, to put boxes on.
class Yard : public TestScene {
public:
    Yard() {
        scenery.Add<NavMeshSurface>();
        scenery.AddChild("Floor", {0, -0.025f, 0}).Add<BoxCollider>(Vec3(24, 0.05f, 24));
    }

    /// A fixed box that stands on `foot`.
    Collider& Block(Vec3 foot, Vec3 size, float yaw = 0) {
        return scenery.AddChild("Block", foot, {0, yaw, 0}).Add<BoxCollider>(size, kUp * (size.y / 2));
    }
    /// A loose cube of 0.4 m that stands on `foot`.
    Rigidbody& Carton(Vec3 foot) {
        GameObject& carton = Root().AddChild("Carton", foot);
        carton.Add<BoxCollider>(Vec3(0.4f), kUp * 0.2f);
        return carton.Add<Rigidbody>();
    }

    GameObject& scenery = Root().AddChild("Scenery");
};

}  // namespace sl
