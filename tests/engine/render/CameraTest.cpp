/*
 * Checks how the view passes between cameras and how screen points and world points map to each
 * other. The main camera is read after frames have run, since its place follows the leading camera
 * only then.
 */
#include "engine/render/Camera.h"
#include "support/TestScene.h"

namespace sl {
namespace {

TEST(Camera, BlendsToTheLeaderAndBackWithoutAJump) {
    TestScene scene;
    auto& view = Scene::Get<MainCamera>();
    scene.Make<Camera>();
    scene.Frames();

    view.defaultBlendTime = 2;
    GameObject& closeUp = scene.Root().AddChild("CloseUp", {10, 0, 0});
    closeUp.Add<Camera>();
    scene.Frames();
    // Changed after the blend began. Had it counted, the view would already be at 10 instead of
    // halfway.
    view.defaultBlendTime = 0.5f;
    Time::SetScale(0);
    scene.Wait(1);
    EXPECT_NEAR(view.Position().x, 5, 0.1f) << "a blend keeps the time it began with, and ignores a pause";

    closeUp.SetActive(false);
    scene.Frames(2);
    // The way back starts from where the view is, near 5, and not from the close-up's place.
    EXPECT_NEAR(view.Position().x, 5, 0.3f);
    scene.Wait(0.5f);
    EXPECT_EQ(view.Position().x, 0);
}

TEST(Camera, ARayThroughAScreenPointComesBackToIt) {
    TestScene scene;
    scene.Root().AddChild("Eye", {1, 2, 3}, {0, 90, 0}).Add<Camera>().fieldOfView = 75;
    const auto& view = Scene::Get<MainCamera>();
    const ViewRay ray = view.ScreenPointToRay({1000, 600});
    // Turned by 90 degrees, the camera looks along +X and has -Z to its right.
    EXPECT_TRUE(ray.direction.x > 0 && ray.direction.y > 0 && ray.direction.z < 0) << "ahead, up and to the right";
    EXPECT_LT(glm::distance(Vec2(view.WorldToScreenPoint(ray.origin + ray.direction * 7.f)), Vec2(1000, 600)), 0.1f);
    EXPECT_LT(view.WorldToScreenPoint(ray.origin - ray.direction).z, 0);
}

}  // namespace
}  // namespace sl
