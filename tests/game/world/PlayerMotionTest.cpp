#include "content/level/Layout.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/InputManager.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/world/CameraController.h"
#include "game/world/Player.h"
#include "playtest/Fingers.h"
#include "playtest/Steering.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

struct PlayerMotion : testing::Test, WholeGame {
    PlayerMotion() { Do("bot start"); }

    static Vec3 Feet() { return Refs().player->transform->Position(); }
    static CameraController& View() { return *Refs().player->gameObject->Get<CameraController>(); }
};

TEST_F(PlayerMotion, GetsFromAcrossTheRoadToTheBackOfTheShopByTouch) {
    for (const Vec3& place : {Vec3(-2, 0, -12.5f), Vec3(1, 0, 8.5f)}) {
        WalkTo(*this, place);
        EXPECT_LT(glm::distance(Feet(), place), 0.2f);
    }
    AimAt(*this, layout::kDeliverySpot.position);
    const Vec3 onScreen = Scene::Get<MainCamera>().WorldToViewportPoint(layout::kDeliverySpot.position);
    EXPECT_LT(glm::distance(Vec2(onScreen), Vec2(0.5f)), 0.01f);
    EXPECT_GT(onScreen.z, 0);
    EXPECT_NE(ErrorOf("walk 12 18"), "") << "that section is not open";
}

TEST_F(PlayerMotion, KeysWalkWhereTheViewFacesUnlessInputIsDisabled) {
    WalkTo(*this, {});
    Face(*this, 90, 60);
    const Vec3 start = Feet();
    Do("key w 0.5\nwait 0.2");
    const Vec3 walked = Feet() - start;
    EXPECT_GT(walked.x, 1.4f);
    EXPECT_NEAR(walked.z, 0, 0.05f);

    InputManager::instance->DisableInput(View(), true);
    Do("key w 0.5");
    EXPECT_EQ(Feet() - start, walked);
}

TEST_F(PlayerMotion, DraggingStopsAtThePitchLimits) {
    for (const auto& [direction, limit] : {std::pair(1.f, -30.f), std::pair(-1.f, 70.f)}) {
        View().targetPitch = 20;
        FeedFinger(1, TouchPhase::Began, {1000, 600});
        for (int frame = 1; frame <= 30; ++frame) {
            Frames();
            FeedFinger(1, frame < 30 ? TouchPhase::Moved : TouchPhase::Ended, {1000, 600 + direction * frame * 15});
        }
        Wait(0.5f);
        EXPECT_EQ(View().targetPitch, limit);
    }
}

// Walked right up to a shelf and to the counter, the player stands as close as the body allows, but the eye keeps
// back from them.
TEST_F(PlayerMotion, TheEyeKeepsAMarginFromWhatIsSolid) {
    constexpr float kMargin = 0.4f;
    // What stops the player, people aside.
    const LayerMask solid = ~(~Physics::LayersMeeting(layer::kPlayer) | layer::kNPC);
    Do("give Shelf 0 9");
    for (const auto& [target, toward] : {std::pair(Vec3(0, 1.6f, 9), 0.f), std::pair(Vec3(-3.8f, 1.6f, 5.2f), 90.f)}) {
        WalkTo(*this, target - Euler(0, toward, 0) * kForward * 1.5f);
        Face(*this, toward, 20);
        Do("key W 1.5\nwait 0.3");
        const Vec3 eye = Scene::Get<MainCamera>().Position();
        const auto near = Physics::OverlapSphere(eye, kMargin, solid, Triggers::Ignore);
        const auto fixed = [](const Collider* collider) { return !collider->OnFreeBody(); };
        EXPECT_TRUE(std::ranges::none_of(near, fixed)) << "the eye is within " << kMargin << " m of something";
        EXPECT_LT(glm::length(Flat(eye - Feet())), 0.3f) << "the eye stays over the body";
    }
}

// Pressed to a shelf or the counter and walking sideways past its end and into a wall, the eye goes with the body: it
// never steps back against the walk, as leaning twice from two solids that meet would make it, and never jumps ahead
// where the solid beside it ends.
TEST_F(PlayerMotion, TheEyeGoesSmoothlyWithTheBodyPastWhatIsSolid) {
    Do("give Shelf 0 9");
    for (const auto& [target, toward] : {std::pair(Vec3(0, 1.6f, 9), 0.f), std::pair(Vec3(-3.8f, 1.6f, 5.2f), 90.f)}) {
        for (const Key side : {Key::A, Key::D}) {
            WalkTo(*this, target - Euler(0, toward, 0) * kForward * 1.5f);
            Face(*this, toward, 20);
            Do("key W 1.5");
            const auto eye = [] { return Flat(Scene::Get<MainCamera>().Position()); };
            Vec3 lastEye = eye(), lastFeet = Feet();
            float back = 0, ahead = 0;
            Scene::Get<Input>().FeedKey(side, true);
            for (int frame = 0; frame < 90; ++frame) {
                Frames();
                const Vec3 seen = eye() - lastEye, walked = Flat(Feet() - lastFeet);
                if (glm::length(walked) > 0.001f) back = std::max(back, -glm::dot(seen, Normalized(walked)));
                ahead = std::max(ahead, glm::length(seen) - glm::length(walked));
                lastEye = eye();
                lastFeet = Feet();
            }
            Scene::Get<Input>().FeedKey(side, false);
            const std::string way = fmt::format("{} to the {}", target.x, side == Key::A ? "left" : "right");
            EXPECT_LT(back, 0.01f) << way;
            EXPECT_LT(ahead, 0.03f) << way;
        }
    }
}

}  // namespace
}  // namespace sl
