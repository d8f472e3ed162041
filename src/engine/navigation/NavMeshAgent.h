#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class Corridor;

/// Something that agents give a wide berth, though it never blocks them.
class Bystander : public Component {
public:
    /// Metres a second, level.
    Vec3 Velocity() const { return velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 velocity;
};

/// Walks its object over the navigation mesh, without turning it. Set the transform to put it elsewhere.
class NavMeshAgent final : public Bystander {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 1.5f;
    /// A stopped agent keeps its destination.
    bool isStopped = false;

    void SetDestination(Vec3 position);
    /// Where the walk will end: the point nearest to the one asked for that can be walked to. It follows the furniture.
    Vec3 Destination() const { return destination; }
    bool HasArrived() const;

private:
    friend class Navigation;

    /// One bystander as it was when the frame's walking began.
    struct Neighbour {
        const Bystander* who;
        Vec3 position, velocity;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Plan();
    bool CanSeeEnd();
    float PaceWithin(float distance) const;
    void Walk(float seconds, const std::vector<Neighbour>& neighbours);
    Vec3 WantedVelocity(const std::vector<Neighbour>& neighbours);
    float Swerve(Vec3 heading, float room, const std::vector<Neighbour>& neighbours) const;

    std::unique_ptr<Corridor> corridor;
    std::optional<Vec3> requested;
    Vec3 destination, lastPosition, steering;
    /// From the mesh to where the object is, while it steps out from under furniture.
    Vec3 offMesh;
    /// The version of the mesh that the corridor runs through.
    uint32_t plannedOn = 0;
    uint32_t framesWalked = 0;
    bool onMesh = false;
};

}  // namespace sl
