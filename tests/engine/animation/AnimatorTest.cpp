/*
 * Plays short clips in a scene that is stepped by hand. Callbacks append to `heard`, so one string
 * comparison checks which events ran, how often and in what order. Poses are read from `follower`,
 * a child attached to a joint.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "support/TestScene.h"

namespace sl {
namespace {

/// Holds joint 0 at a height.
Clip Lifted(float height) {
    return {.loops = true, .tracks = {{{.pose = {.offset = {0, height, 0}}}}}};
}

class AnimatorTest : public testing::Test {
protected:
    Callback<> Note(std::string text) {
        return {*animator, [this, text] { heard += text; }};
    }

    TestScene scene;
    Ref<Animator> animator = scene.Make<Animator>();
    Ref<Transform> follower = animator->gameObject->AddChild("Follower").transform;
    std::string heard;
    // Has events at time 0 and at its very end, the two moments that a step from one time to the
    // next can easily miss or repeat.
    const Clip reach{.length = 0.3f, .events = {{0, "a"}, {0.1f, "b"}, {0.3f, "c"}}};
};

TEST_F(AnimatorTest, RunsEachEventOnceAndThenTheEndAtAnyFrameRate) {
    for (const char* name : {"a", "b", "c"}) animator->On(name, Note(name));
    for (float frame : {0.01f, 0.1f, 0.33f}) {
        heard.clear();
        animator->Play(reach, Note("."));
        // Runs well past the clip's 0.3 seconds, so a repeated event or end would show. A frame of
        // 0.33 covers the whole clip in one step and must still give everything in order.
        for (float time = 0; time < 1; time += frame) scene.Step(frame);
        EXPECT_EQ(heard, "abc.") << frame;
    }
}

TEST_F(AnimatorTest, AnEventThatStartsAnotherClipDropsTheRest) {
    const Clip idle = Lifted(0);
    animator->On("b", {*animator, [&] { animator->Play(idle, Note("idle")); }});
    animator->On("c", Note("c"));
    animator->Play(reach, Note("."));
    // This single step passes both b and c. By the time c is due, b has started another clip, so
    // neither "c" nor the first clip's "." may be heard.
    scene.Step(0.33f);
    scene.Wait(3);
    EXPECT_EQ(heard, "idle");
}

TEST_F(AnimatorTest, AFadeThatInterruptsAnotherDoesNotJump) {
    const Clip low = Lifted(0), high = Lifted(1), middle = Lifted(0.2f);
    animator->Attach(*follower, 0);
    animator->Play(low);
    animator->Play(high, {}, 1);
    scene.Wait(0.5f);
    animator->Play(middle, {}, 1);
    scene.Frames();
    // Halfway through the first fade the height is 0.5, and the second has to set out from there.
    // Starting from the pose of `high` would show a height near 1.
    EXPECT_NEAR(follower->LocalPosition().y, 0.5f, 0.05f);
    scene.Wait(1.1f);
    EXPECT_FLOAT_EQ(follower->LocalPosition().y, 0.2f);
}

TEST_F(AnimatorTest, ASocketStaysOnTheVertexItStartedAt) {
    const Skeleton arm{{{Skeleton::kNoParent, {0, 1, 0}}, {0, {0, 1, 1}}}};
    const Keyframe turned{.pose = {.rotation = Euler(0, 90, 0)}};
    const Clip bend{.tracks = {{turned}, {turned}}};
    const Vec3 fingertip{0, 1, 2};
    animator->skeleton = &arm;
    follower->SetLocalPosition(fingertip);
    animator->Attach(*follower, 1);
    animator->JumpToEnd(bend);

    Mat4 matrices[2];
    animator->ComputePose(matrices);
    for (Vec3 moved : {follower->LocalPosition(), Vec3(matrices[1] * Vec4(fingertip, 1))}) {
        // Joint 0 turns joint 1 from (0, 1, 1) to (1, 1, 0). The two turns add up to 180 degrees,
        // so the fingertip, 1 ahead of joint 1 at rest, ends 1 behind it, at (1, 1, -1).
        EXPECT_LT(glm::distance(moved, Vec3(1, 1, -1)), 1e-5f);
    }
}

TEST_F(AnimatorTest, AStrideKeepsPaceWithTheGround) {
    const Clip walk{.loops = true, .stride = 2, .events = {{0.5f, "step"}}};
    animator->On("step", Note("s"));
    animator->Play(walk);
    for (int frame = 1; frame <= 120; ++frame) {
        animator->transform->SetPosition({0, 0, frame * 0.05f});
        scene.Frames();
    }
    // 120 frames of 0.05 cover 6 units, which is three strides of 2, each with one step at its
    // middle.
    EXPECT_EQ(heard, "sss");
}

}  // namespace
}  // namespace sl
