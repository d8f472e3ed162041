/*
 * Checks two small view components in bare test scenes: a camera that picks its distance from the
 * shape of the screen, and a graphic that trails behind its parent.
 */
#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "game/world/SmoothGraphic.h"
#include "game/world/ViewComponents.h"
#include "support/TestScene.h"

namespace sl {
namespace {

TEST(ViewComponents, ACloseUpBacksAwayOnNarrowScreens) {
    TestScene scene;
    const Ref<GameObject> camera = Spawn(
        [](GameObject& object) {
            auto& adjust = object.Add<AutoAdjustCamera>();
            adjust.fullHDDistance = -2;
            adjust.squareDistance = -3;
        },
        Vec3(0, 0, -1));
    // The aspects are 12:9, 20:9 and 16:9, and the distances -3, -1 and -2. The widest follows the
    // narrowest, so a distance taken for one screen must not stick.
    for (const auto& [size, z] : {std::pair(Vec2(4, 3), -3.f), {Vec2(20, 9), -1.f}, {Vec2(16, 9), -2.f}}) {
        Scene::Get<Input>().screen.size = size;
        // Switching the object off and on makes the component take up the new screen size.
        camera->SetActive(false);
        camera->SetActive(true);
        EXPECT_EQ(camera->transform->LocalPosition().z, z);
    }
}

TEST(ViewComponents, ASmoothedGraphicCatchesUpWithoutOvershooting) {
    for (const auto type : {SmoothGraphic::SmoothType::Lerp, SmoothGraphic::SmoothType::SmoothDamp}) {
        TestScene scene;
        GameObject& target = scene.Root().AddChild("Target");
        auto& graphic = target.AddChild("Graphic", kUp).Add<SmoothGraphic>();
        graphic.smoothType = type;
        target.transform->SetPosition(kRight);
        scene.Frames();
        // A plain child would be at x = 1 at once; after this frame a smoothed one is between 0.25
        // and 0.55.
        EXPECT_NEAR(graphic.transform->Position().x, 0.4f, 0.15f);
        scene.Wait(0.5f);
        EXPECT_LT(glm::distance(graphic.transform->Position(), kRight + kUp), 0.001f);
    }
}

}  // namespace
}  // namespace sl
