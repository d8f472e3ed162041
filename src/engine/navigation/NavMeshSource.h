#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// Says what the solid colliders at and below its object are to the navigation mesh; the nearest mark decides.
/// A collider is left out while it is on a free body or on a layer that meets no other, as carried furniture is.
class NavMeshSource : public Component {
public:
    enum class Role { Surface, Obstacle, Ignored };

    const Role role;

protected:
    explicit NavMeshSource(Role sourceRole) : role(sourceRole) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void InvalidateColliders();
};

/// Scenery. The world has one storey: what ends within a step of y = 0 is walked on, and the rest is walked around.
class NavMeshSurface final : public NavMeshSource {
public:
    NavMeshSurface() : NavMeshSource(Role::Surface) {}
};

/// Walked around, however low it is.
class NavMeshObstacle final : public NavMeshSource {
public:
    NavMeshObstacle() : NavMeshSource(Role::Obstacle) {}
};

/// For a door that opens for whoever comes.
class NavMeshIgnore final : public NavMeshSource {
public:
    NavMeshIgnore() : NavMeshSource(Role::Ignored) {}
};

}  // namespace sl
