/*
 * Drives a first-person walker through a yard and checks its speed, its footing and how it meets
 * walls, kerbs, cartons and people. Walk sets a direction and then steps the scene at a chosen
 * frame rate, so one behaviour can be compared across rates. The direction stays set after Walk
 * returns, and later frames go on with it until another is given.
 */
#include <gtest/gtest.h>

#include "engine/physics/FirstPersonCharacter.h"
#include "support/Yard.h"

namespace sl {
namespace {

struct Character : testing::Test, Yard {
    void Walk(Vec3 direction, float seconds, float frameRate = 60) {
        walker->SetMovementDirection(direction);
        // Rounds to whole frames, since the product is seldom exact: 0.15 s at 144 frames a second
        // is 21.6, so 22 steps.
        for (long i = std::lround(seconds * frameRate); i > 0; --i) Step(1 / frameRate);
    }
    Vec3 Feet() const { return walker->transform->Position(); }

    Ref<FirstPersonCharacter> walker = Make<FirstPersonCharacter>();
};

TEST_F(Character, StartsAndStopsCrisplyAtAnyFrameRate) {
    for (const float frameRate : {20.f, 60.f, 144.f}) {
        walker->Teleport({});
        Walk(kForward, 1, frameRate);
        const float released = Feet().z;
        // Gathering speed may cost 0.2 m of the first second's way, and about the same at 20
        // frames a second as at 144.
        EXPECT_NEAR(released, walker->walkSpeed - 0.2f, 0.03f) << frameRate;
        Walk({}, 0.15f, frameRate);
        EXPECT_EQ(walker->Speed(), 0);
        EXPECT_LT(Feet().z - released, 0.16f);
    }
}

TEST_F(Character, SlidesAlongAWallOfManyPiecesWithoutCatching) {
    // Nine pieces, 1 m wide, stand edge to edge from -1.5 to 7.5, with their near faces at z =
    // 0.55.
    for (int i = -1; i < 8; ++i) Block({i, 0, 0.6f}, {1, 3, 0.1f});
    Walk({1, 0, 1}, 0.5f);
    for (int frame = 0; frame < 100; ++frame) {
        Frames();
        // The walker heads at 45 degrees into the wall, so only the part along it is left, about
        // 0.71 of the walking speed.
        ASSERT_NEAR(walker->Velocity().x, walker->walkSpeed * std::sqrt(0.5f), 0.02f) << Feet().x;
        ASSERT_NEAR(Feet().z, 0.55f - walker->radius, 0.002f);
    }
}

TEST_F(Character, StandsStillInCorners) {
    for (const float opening : {30.f, 90.f, 140.f}) {
        // The two walls cross at z = 3, so the walker is driven into the angle between them.
        const Ref<GameObject> walls[] = {Block({0, 0, 3}, {0.1f, 3, 10}, opening / 2).gameObject,
                                         Block({0, 0, 3}, {0.1f, 3, 10}, -opening / 2).gameObject};
        walker->Teleport({});
        Walk({0.1f, 0, 1}, 2);
        const Vec3 wedged = Feet();
        EXPECT_LT(wedged.z, 2.7f);
        // The direction is still set, so these steps press on into the corner. Uneven frame
        // lengths must not make the walker tremble.
        for (const float frameRate : {60.f, 4.f, 144.f, 31.f}) {
            Step(1 / frameRate);
            EXPECT_LT(glm::distance(Feet(), wedged), 5e-4f) << opening;
        }
        // The next opening crosses its walls in the same place, so these have to go first.
        for (const auto& wall : walls) wall->SetActive(false);
    }
}

TEST_F(Character, StepsOverAKerbSmoothlyButNotOverACrate) {
    Block({0, 0, 2}, {4, 0.15f, 2});
    Block({0, 0, 5}, {4, 0.4f, 1});
    walker->SetMovementDirection(kForward);
    float highest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frames();
        highest = std::max(highest, Feet().y);
        ASSERT_TRUE(walker->IsGrounded());
        ASSERT_LT(std::abs(walker->Velocity().y), 2.5f);
    }
    // The highest point is the kerb's top, which shows that the 0.4 m crate was not climbed. The
    // walker ends before its face at 4.5, down on the floor again.
    EXPECT_NEAR(highest, 0.15f, 0.002f);
    EXPECT_NEAR(Feet().z, 4.22f, 0.05f);
    EXPECT_NEAR(Feet().y, 0, 0.002f);
}

TEST_F(Character, ShovesCartonsAsideButNeverThroughAWall) {
    Block({0, 0, 4}, {8, 3, 0.1f});
    const Ref<Transform> carton = Carton({0, 0, 1.5f}).transform;
    Walk(kForward, 3);
    EXPECT_GT(Feet().z, 3.6f);
    EXPECT_GT(glm::distance(carton->Position(), Vec3(0, 0, 1.5f)), 0.4f);
    EXPECT_LT(carton->Position().z, 4);
}

TEST_F(Character, SqueezesPastSomeoneWhoYieldsButNeverThroughAWall) {
    constexpr Layer kPeople{10};
    // The gap between them is narrower than the walker.
    Block({0.7f, 0, 1.5f}, {0.2f, 3, 6});
    GameObject& person = Root().AddChild("Person", {-0.05f, 0, 1.5f});
    person.SetLayer(kPeople);
    person.Add<CapsuleCollider>(0.25f, 1.7f, kUp * 0.85f);
    // The wall's face is at 0.6 and the person's side at 0.2, a gap of 0.4 m. Only a person on a
    // yielding layer lets the walker through.
    for (const bool yields : {false, true}) {
        walker->yielding = yields ? LayerMask(kPeople) : LayerMask();
        walker->Teleport({0.25f, 0, 0});
        for (int frame = 0; frame < 120; ++frame) {
            // One sixtieth of a second is one step, so the wall is checked after each.
            Walk(kForward, 1 / 60.f);
            ASSERT_LT(Feet().x, 0.6f - walker->radius + 0.002f) << yields;
        }
        EXPECT_EQ(Feet().z > 3, yields) << Feet().z;
    }
}

TEST_F(Character, FallsJumpsAndGetsOutFromUnderFurniture) {
    walker->transform->SetPosition({0, 3, 0});
    Walk({}, 0.3f);
    EXPECT_TRUE(walker->IsFalling());
    Walk({}, 1);
    walker->Jump();
    Walk({}, 0.3f);
    EXPECT_GT(Feet().y, 0.5f);
    Walk({}, 1);
    EXPECT_NEAR(Feet().y, 0, 0.001f);
    Block({0, 0, 0.1f}, {2, 2, 0.6f});
    Walk({}, 0.5f);
    // The block covers z from -0.2 to 0.4 around the walker, so the shorter way out is backwards,
    // to 0.3 m beyond its edge.
    EXPECT_NEAR(Feet().z, -0.5f, 0.01f);
}

}  // namespace
}  // namespace sl
