/*
 * Walks agents about a yard and checks where they end, how near they pass to obstacles and how
 * long the paths are. Agents, shelves and blocks are placed in the yard, a destination is set, and
 * frames are run until arrival or a time limit. Obstacles also come and go during a walk, to show
 * that paths follow the change.
 */
#include <gtest/gtest.h>

#include "engine/navigation/Navigation.h"
#include "support/Yard.h"

namespace sl {
namespace {

struct Agents : testing::Test, Yard {
    NavMeshAgent& Agent(Vec3 position) { return Root().AddChild("Agent", position).Add<NavMeshAgent>(); }
    Collider& Shelf(Vec3 foot, Vec3 size) {
        GameObject& shelf = Root().AddChild("Shelf", foot);
        shelf.Add<NavMeshObstacle>();
        // Raises the box by half its height, so that it stands on the given foot.
        return shelf.Add<BoxCollider>(size, kUp * (size.y / 2));
    }
    /// Runs until the agent is there, which must be within `seconds`, and returns how near it came to `avoided`.
    float Arrive(NavMeshAgent& agent, float seconds, const Collider& avoided) {
        float nearest = INFINITY;
        // Counts 60 frames to a second: a limit of 4 seconds allows 240 frames.
        for (int frame = 0; frame < seconds * 60 && !agent.HasArrived(); ++frame) {
            Frames();
            // A sphere of radius zero is a point, so the gap is measured from the agent's middle
            // and not from its rim.
            const Volume middle = Volume::Sphere(agent.transform->Position() + kUp * 0.5f, 0);
            nearest = std::min(nearest, GapBetween(middle, avoided.WorldVolume()).distance);
            EXPECT_LE(glm::length(agent.Velocity()), agent.speed * 1.01f);
        }
        EXPECT_TRUE(agent.HasArrived());
        return nearest;
    }
};

TEST_F(Agents, GoRoundSomeoneWhoStandsInTheWay) {
    const Collider& standing = Agent({0, 0, 3}).gameObject->Add<CapsuleCollider>(0.f, 2.f);
    NavMeshAgent& walker = Agent({});
    walker.SetDestination({0, 0, 3.9f});
    EXPECT_GT(Arrive(walker, 4, standing), 0.4f);
    EXPECT_LT(glm::distance(walker.transform->Position(), Vec3(0, 0, 3.9f)), 0.03f);
    EXPECT_EQ(standing.transform->Position(), Vec3(0, 0, 3));
}

TEST_F(Agents, NeverBlockEachOtherInADoorway) {
    // The blocks reach from 0.5 to 12.5 on either side, which leaves a doorway 1 m wide.
    for (const float side : {-1.f, 1.f}) Block({side * 6.5f, 0, 0}, {12, 3, 0.05f});
    // Stands in the middle of the doorway without a destination, so the crowd has to get past it.
    Agent({});
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 ? 1 : -1;
        // Whole-number division gives x from -2 to 1, and two agents share each starting spot: 0
        // and 2 both begin at (-2, 0, -3).
        crowd.push_back(&Agent({i / 4 - 2, 0, side * 3}));
        crowd.back()->SetDestination({0, 0, side * -3});
    }
    Wait(9);
    for (const NavMeshAgent* agent : crowd) EXPECT_TRUE(agent->HasArrived());
}

TEST_F(Agents, RerouteAroundNewFurnitureAndForgetItOnceItIsGone) {
    NavMeshAgent& walker = Agent({0, 0, -5});
    walker.SetDestination({0, 0, 5});
    Wait(1);
    const Collider& shelf = Shelf({}, {6, 2, 0.6f});
    EXPECT_GT(Arrive(walker, 9, shelf), 0.1f);
    // Passing 0.3 m clear of the shelf's corners, the way is about 4.74 + 1.2 + 4.74 = 10.7,
    // against 8 straight through.
    EXPECT_NEAR(Navigation::PathLength({0, 0, -4}, {0, 0, 4}).value(), 10.7f, 0.5f);
    // With a body the shelf no longer bars the way, though it still stands there.
    shelf.gameObject->Add<Rigidbody>();
    Frames(5);
    EXPECT_NEAR(Navigation::PathLength({0, 0, -4}, {0, 0, 4}).value(), 8, 0.3f);
}

TEST_F(Agents, StepOutFromUnderFurnitureAndSettleForTheNearestSpot) {
    NavMeshAgent& walker = Agent({0, 0, 0.3f});
    walker.SetDestination({0, 0, 0.3f});
    Frames();
    const Collider& shelf = Shelf({}, {3, 2, 1});
    Frames(5);
    Arrive(walker, 1, shelf);
    // The shelf's face is at 0.5, so the nearest spot leaves about 0.26 m for the agent's own
    // width.
    EXPECT_NEAR(walker.Destination().z, 0.76f, 0.1f);
    EXPECT_EQ(walker.Destination(), Navigation::NearestWalkable({0, 0, 0.3f}));
}

TEST_F(Agents, StopResumeClimbKerbsAndGoAsFarAsTheyCan) {
    const Collider& wall = Block({0, 0, 6}, {24, 3, 0.2f});
    Block({0, 0, 4}, {24, 0.15f, 4});
    NavMeshAgent& walker = Agent({});
    walker.SetDestination({0, 0, 9});
    Wait(1);
    walker.isStopped = true;
    Wait(1);
    EXPECT_NEAR(walker.transform->Position().z, 1.45f, 0.1f);
    EXPECT_EQ(walker.Velocity(), Vec3());
    walker.isStopped = false;
    // The wall's near face is at 5.9 and the goal lies behind it, so the walker arrives at the
    // nearest place before the wall, up on the kerb.
    EXPECT_NEAR(Arrive(walker, 4, wall), 0.26f, 0.1f);
    EXPECT_NEAR(walker.transform->Position().y, 0.15f, 0.001f);
    EXPECT_FALSE(Navigation::PathLength({}, {0, 0, 9}));
}

}  // namespace
}  // namespace sl
