#include <gtest/gtest.h>

#include "content/models/furniture/CoolerModels.h"
#include "content/models/kit/MeshBuilder.h"
#include "content/templates/CabinetBoards.h"
#include "engine/render/BackPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"
#include "support/TestScene.h"

namespace sl {
namespace {

constexpr glm::ivec2 kSize{320, 240};

/// A double fridge among red cubes, looked at from all round, near and far: whatever its boards leave out is hidden by
/// the cabinet itself, so that the picture is the same without them.
class CabinetBoards : public testing::TestWithParam<bool> {};

TEST_P(CabinetBoards, LeaveOutOnlyWhatTheCabinetHides) {
    Window window{Window::Kind::Offscreen, kSize};
    Renderer renderer;
    TestScene scene;
    Scene::Get<Input>().screen.size = kSize;
    Ref<Camera> camera = scene.Make<Camera>();

    GameObject& fridge = scene.Root().AddChild("Fridge");
    fridge.Add<MeshRenderer>(GetParam() ? FridgeMesh(2).near : FridgeMesh(2).far);
    AddFridgeBoards(fridge, 2);
    const MeshPtr cube = MeshBuilder().Paint({1, 0, 0}).Box({}, Vec3(0.15f)).Build();
    // Behind its top, its middle and its plinth, and beyond each flank.
    for (const Vec3& spot : {Vec3{0, 1.95f, -0.6f}, Vec3{0.3f, 1, -0.6f}, Vec3{0, 0.1f, -0.6f}, Vec3{1.1f, 1, 0},
                             Vec3{-1.1f, 1.9f, 0}, Vec3{-1.1f, 0.1f, 0.1f}}) {
        scene.Root().AddChild("Cube", spot).Add<MeshRenderer>(cube);
    }
    const std::vector<BackPanel*> boards = BackPanel::All();
    const auto take = [&](bool withBoards, int& triangles) {
        for (BackPanel* board : boards) board->SetEnabled(withBoards);
        renderer.Draw(kSize);
        triangles = renderer.Stats().triangles;
        return renderer.ReadPixels().pixels;
    };

    int views = 0, spared = 0;
    for (const float height : {0.4f, 1.62f, 2.6f}) {
        for (int step = 0; step < 24; ++step) {
            const float yaw = glm::radians(step * 15.f);
            const Vec3 eye{3 * std::sin(yaw), height, 3 * std::cos(yaw)};
            camera->transform->SetPosition(eye);
            camera->transform->SetRotation(LookRotation(Vec3(0, 1, 0) - eye));
            int all = 0, some = 0;
            const auto whole = take(false, all);
            const auto culled = take(true, some);
            ++views;
            if (some == all) continue;
            ++spared;
            EXPECT_TRUE(whole == culled) << "from " << eye.x << ", " << eye.y << ", " << eye.z;
        }
    }
    // From behind, from each side and from above, the top, the plinth and the flanks hide cubes that the boards between
    // the doors alone would leave drawn.
    EXPECT_GE(spared, views / 2);
}

INSTANTIATE_TEST_SUITE_P(Fridge, CabinetBoards, testing::Bool(),
                         [](const auto& info) { return info.param ? "Near" : "Far"; });

}  // namespace
}  // namespace sl
