/*
 * Steps small scenes through time and samples interface effects at chosen moments, reading
 * opacity, scale and position from the objects themselves. A scene is built per test, or per case,
 * so that no animation carries over into the next.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hud/UITutorial.h"
#include "game/hud/effects/Entrances.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "support/TestScene.h"

namespace sl {
namespace {

float AlphaOf(const Component& effect) {
    return effect.gameObject->Get<CanvasGroup>()->Alpha();
}

TEST(Effects, APanelPopsInWhilePausedButAJiggleStandsStill) {
    TestScene scene;
    // With game time stopped, the panel must still finish its entrance, while the jiggle, which
    // follows game time, stays at scale 1.
    Time::SetScale(0);
    const auto panel = scene.Make<UIFadeZoomIn>();
    const auto jiggle = scene.Make<Jiggle>();
    EXPECT_EQ(AlphaOf(*panel), 0);
    scene.Wait(0.5f);
    EXPECT_EQ(AlphaOf(*panel), 1);
    EXPECT_EQ(panel->transform->LocalScale(), Vec3(1));
    EXPECT_EQ(jiggle->transform->LocalScale(), Vec3(1));

    Time::SetScale(1);
    // Half a second separates opposite ends of the swing, so the samples alternate between 0.9 and
    // 1.1.
    for (const float expected : {0.9f, 1.1f, 0.9f}) {
        scene.Wait(0.5f);
        EXPECT_NEAR(jiggle->transform->LocalScale().x, expected, 0.01f);
    }
}

TEST(Effects, OnlyShowingThePanelItselfCallsOffItsPopOut) {
    const auto blink = [](GameObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    };
    const struct {
        const char* what;
        std::function<void(GameObject&)> act;
        bool stays;
    } cases[] = {
        {"opened", OpenPanel, true},
        {"activated afresh", blink, true},
        {"parent shown again", [&](GameObject& panel) { blink(*panel.Parent()); }, false},
    };
    for (const auto& c : cases) {
        TestScene scene;
        auto& panel = scene.Root().AddChild("Layer").AddChild("Panel").Add<UIFadeZoomIn>();
        scene.Wait(1);
        panel.Close();
        // The act has to land while the pop out is still running, or there would be nothing to
        // call off.
        scene.Wait(0.2f);
        c.act(*panel.gameObject);
        scene.Wait(1);
        EXPECT_EQ(panel.gameObject->ActiveSelf(), c.stays) << c.what;
        EXPECT_EQ(AlphaOf(panel), c.stays ? 1 : 0) << c.what;
    }
}

TEST(Effects, AFlyingNumberFadesOverItsSecondHalfAndIsGone) {
    TestScene scene;
    const auto flyer = scene.Make<UIFlyUp>();
    // The samples fall at 0.45, 0.95 and 1.05 seconds: still opaque, almost faded, then destroyed,
    // when the handle tests false.
    scene.Wait(0.45f);
    EXPECT_EQ(AlphaOf(*flyer), 1);
    scene.Wait(0.5f);
    EXPECT_LT(AlphaOf(*flyer), 0.1f);
    EXPECT_NEAR(flyer->transform->LocalPosition().y, -300, 2);
    scene.Wait(0.1f);
    EXPECT_FALSE(flyer);
}

TEST(Effects, ACompletedTutorialNeverStartsAgain) {
    struct Lesson final : UITutorial {
        // Both lessons share one key, under which completion is remembered. The counter is a
        // reference, so it outlives each lesson and adds up the starts of both.
        explicit Lesson(int& count) : starts(count) { key = "Lesson"; }
        void Init() override { ++starts; }
        int& starts;
    };
    TestScene scene;
    int starts = 0;
    const auto first = scene.Make<Lesson>(starts);
    scene.Frames();
    first->Complete();
    const auto second = scene.Make<Lesson>(starts);
    scene.Frames();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(first || second);
}

}  // namespace
}  // namespace sl
