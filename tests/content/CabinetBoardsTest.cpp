#include <random>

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

/// Fridges among red cubes: whatever their boards leave out is hidden by the cabinets themselves, so that the picture
/// is the same without them.
class Boards {
public:
    Boards() { Scene::Get<Input>().screen.size = kSize; }

    GameObject& Fridge(const MeshPtr& mesh, Vec3 at = {}, float yaw = 0) {
        GameObject& fridge = scene.Root().AddChild("Fridge", at, {0, yaw, 0});
        fridge.Add<MeshRenderer>(mesh);
        AddFridgeBoards(fridge, 2);
        return fridge;
    }
    void Cubes(float size, std::initializer_list<Vec3> spots) {
        const MeshPtr cube = MeshBuilder().Paint({1, 0, 0}).Box({}, Vec3(size)).Build();
        for (const Vec3& spot : spots) scene.Root().AddChild("Cube", spot).Add<MeshRenderer>(cube);
    }
    /// Draws the view with the boards and without, and counts it when they leave something out.
    void Look(Vec3 eye, Quat rotation) {
        camera->transform->SetPosition(eye);
        camera->transform->SetRotation(rotation);
        const std::vector<BackPanel*> boards = BackPanel::All();
        int all = 0, some = 0;
        const auto whole = Take(boards, false, all);
        const auto culled = Take(boards, true, some);
        ++views;
        if (some == all) return;
        ++spared;
        EXPECT_TRUE(whole == culled) << "from " << eye.x << ", " << eye.y << ", " << eye.z;
    }

    int views = 0, spared = 0;

private:
    std::vector<Color32> Take(const std::vector<BackPanel*>& boards, bool withBoards, int& triangles) {
        for (BackPanel* board : boards) board->SetEnabled(withBoards);
        renderer.Draw(kSize);
        triangles = renderer.Stats().triangles;
        return renderer.ReadPixels().pixels;
    }

    Window window{Window::Kind::Offscreen, kSize};
    Renderer renderer;
    TestScene scene;
    Ref<Camera> camera = scene.Make<Camera>();
};

/// A double fridge, looked at from all round, near and far.
class CabinetBoards : public testing::TestWithParam<bool> {};

TEST_P(CabinetBoards, LeaveOutOnlyWhatTheCabinetHides) {
    Boards boards;
    boards.Fridge(GetParam() ? FridgeMesh(2).near : FridgeMesh(2).far);
    // Behind its top, its middle and its plinth, and beyond each flank.
    boards.Cubes(0.15f, {Vec3{0, 1.95f, -0.6f}, Vec3{0.3f, 1, -0.6f}, Vec3{0, 0.1f, -0.6f}, Vec3{1.1f, 1, 0},
                         Vec3{-1.1f, 1.9f, 0}, Vec3{-1.1f, 0.1f, 0.1f}});
    for (const float height : {0.4f, 1.62f, 2.6f}) {
        for (int step = 0; step < 24; ++step) {
            const float yaw = glm::radians(step * 15.f);
            const Vec3 eye{3 * std::sin(yaw), height, 3 * std::cos(yaw)};
            boards.Look(eye, LookRotation(Vec3(0, 1, 0) - eye));
        }
    }
    // From behind, from each side and from above, the top, the plinth and the flanks hide cubes that the boards between
    // the doors alone would leave drawn.
    EXPECT_GE(boards.spared, boards.views / 2);
}

INSTANTIATE_TEST_SUITE_P(Fridge, CabinetBoards, testing::Bool(),
                         [](const auto& info) { return info.param ? "Near" : "Far"; });

/// An aisle of double fridges back to back, side by side or with a slot between them, with cubes along both sides,
/// beyond the row's end and over it, looked at from anywhere about them and from inside one, as the player can stand:
/// where several boards hide something together, nothing of it shows, and nothing is hidden through a slot.
class FridgeRows : public testing::TestWithParam<float> {};

TEST_P(FridgeRows, TogetherLeaveOutOnlyWhatTheCabinetsHide) {
    Boards boards;
    // Their backs meet at z = 0; each faces out along its aisle.
    const float width = FridgeMesh(2).near->bounds.Size().x + GetParam(), rear = fridge::Screen(2).min.z;
    for (int i = 0; i < 4; ++i) {
        boards.Fridge(FridgeMesh(2).near, {(float(i) - 1.5f) * width, 0, -rear});
        boards.Fridge(FridgeMesh(2).near, {(float(i) - 1.5f) * width, 0, rear}, 180);
    }
    boards.Cubes(0.3f, {Vec3{0, 1, 2.5f}, Vec3{width, 0.3f, -2.5f}, Vec3{-1.2f * width, 1.8f, 2.5f},
                        Vec3{3 * width, 1, 0}, Vec3{0.3f, 2.4f, 0}, Vec3{-0.4f * width, 1, -4}});

    std::mt19937 random(18);
    std::uniform_real_distribution<float> along(-3 * width, 3 * width), across(-5, 5), height(0.3f, 2.8f), turn(0, 360),
        tilt(-30, 30);
    for (int view = 0; view < 150; ++view) {
        // Every fifth from inside a fridge, near its back, looking out of it.
        const bool inside = view % 5 == 0;
        const Vec3 eye = inside ? Vec3{(float(view % 4) - 1.5f) * width, 1.62f, 0.4f}
                                : Vec3{along(random), height(random), across(random)};
        const float pitch = tilt(random), yaw = inside ? turn(random) / 4 - 45 : turn(random);
        boards.Look(eye, Euler(pitch, yaw, 0));
    }
    // Straight along each join, to a cube beyond both rows.
    for (const float join : {-width, 0.f, width}) {
        boards.Cubes(0.3f, {{join, 1, -3}});
        boards.Look({join, 1, 3.5f}, Euler(0, 180, 0));
    }
    // Else the views would prove nothing.
    EXPECT_GE(boards.spared, 20);
}

INSTANTIATE_TEST_SUITE_P(Apart, FridgeRows, testing::Values(0.f, 0.02f),
                         [](const auto& info) { return info.param > 0 ? "BySlots" : "Touching"; });

}  // namespace
}  // namespace sl
