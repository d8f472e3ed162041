/*
 * Runs tweens on a box in a simulated scene and checks which clock they follow, how they end and
 * which one wins when several drive the same transform. Count supplies callbacks that raise
 * completions, which tells a tween that finished from one that was cut off.
 */
#include <gtest/gtest.h>

#include "engine/scene/Tween.h"
#include "support/TestScene.h"

namespace sl {
namespace {

class Tweening : public testing::Test {
protected:
    Callback<> Count() {
        return {scene.Root(), [this] { ++completions; }};
    }

    TestScene scene;
    // Built from scene, and box from object in turn, so these members must keep their order.
    Ref<GameObject> object = scene.Root().AddChild("Box");
    Transform& box = *object->transform;
    int completions = 0;
};

TEST_F(Tweening, EasesOutOnGameTimeEvenWhileItsTargetIsInactive) {
    object->SetActive(false);
    TweenMove(box, {4, 0, 0}, 1).OnComplete(Count());
    TweenScale(box, Vec3(2), 1).Unscaled();
    scene.Wait(0.5f);
    // Halfway in time, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way, which is 3 of 4.
    EXPECT_NEAR(box.Position().x, 3, 1e-3f);

    Time::SetScale(0);
    scene.Wait(1);
    EXPECT_NEAR(box.Position().x, 3, 1e-3f);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    Time::SetScale(1);
    scene.Wait(0.5f);
    EXPECT_EQ(box.Position().x, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndsSilentlyWithItsTarget) {
    const Tween tween = TweenMove(box, {4, 0, 0}, 1).OnComplete(Count());
    scene.Wait(0.5f);
    Destroy(object);
    scene.Wait(1);
    EXPECT_FALSE(tween.Running());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, ANewerOneWinsFromTheMomentItBegins) {
    // The newer Y tween cancels this one whole, not just its y, so x and z stay 0 and its callback
    // is not called. The third waits until 0.25 to take over, which lets the second reach 1 and
    // complete.
    TweenMove(box, {9, 9, 9}, 0.1f).Delay(0.1f).OnComplete(Count());
    TweenLocalMove(box, Property::Y, 1, 0.25f).OnComplete(Count());
    TweenLocalMove(box, Property::Y, 0, 0.25f).Delay(0.25f);
    scene.Wait(0.25f);
    EXPECT_EQ(box.Position(), Vec3(0, 1, 0));
    scene.Wait(0.25f);
    EXPECT_EQ(box.Position(), Vec3());
    EXPECT_EQ(completions, 1);
}

// An ended tween leaves its room to the next one: the old handle must not reach the new tween.
TEST_F(Tweening, AHandleToAnEndedOneLeavesTheNextAlone) {
    const Tween first = TweenMove(box, {1, 0, 0}, 0.1f);
    scene.Wait(0.2f);
    const Tween second = TweenMove(box, {3, 0, 0}, 0.5f).OnComplete(Count());
    EXPECT_FALSE(first.Running());
    first.Kill();
    // If these calls reached second, the delay of 9 would outlast the 0.6 seconds waited below and
    // x would not get to 3.
    first.SetEase(ease::Linear).Delay(9).OnComplete(Count());
    EXPECT_TRUE(second.Running());
    scene.Wait(0.6f);
    EXPECT_EQ(box.Position().x, 3);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace sl
