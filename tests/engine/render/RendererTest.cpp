/*
 * Draws small scenes into an offscreen window and checks single pixels, whole pictures and the
 * renderer's counts. A fixture holds the window, the renderer, a scene and its camera, and can
 * replace the scene while the renderer lives on. Pixels show whether something is seen, and the
 * triangle and draw call counts show what was spent on it, usually against a baseline taken first.
 * Tests of late textures hold a painting job back with a promise, so that they control when it
 * ends. The last tests paint icons, which need no scene.
 */
#include <atomic>
#include <future>
#include <thread>

#include "content/models/kit/MeshBuilder.h"
#include "engine/render/BackPanel.h"
#include "engine/render/BackgroundPaint.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshIcon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/desktop/Window.h"
#include "support/TestScene.h"

namespace sl {
namespace {

constexpr glm::ivec2 kSize{320, 320};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

MeshPtr Cube(Color color, Vec3 size = Vec3(1)) {
    return MeshBuilder().Paint(color).Box({}, size).Build();
}

// Lighting darkens colours, so red only has to be strong while green and blue stay weak. That also
// tells it from the sky and from white.
bool IsRed(Color32 pixel) {
    return pixel.r > 120 && pixel.g < 40 && pixel.b < 40;
}

/// A camera at the origin that looks along +Z, and a renderer to take its pictures.
class Picture : public testing::Test {
protected:
    Picture() { NewScene(); }

    // The renderer is kept, so whatever it remembers of the previous scene must not show in the
    // new one.
    void NewScene() {
        scene.emplace();
        Scene::Get<Input>().screen.size = kSize;
        camera = scene->Make<Camera>();
    }
    MeshRenderer& Put(MeshPtr mesh, Vec3 position) {
        // Each thing gets an object of its own under the root, so tests can move or switch it off
        // alone.
        return scene->Root().AddChild("Thing", position).Add<MeshRenderer>(std::move(mesh));
    }
    Bitmap Take(Renderer& by) {
        by.Draw(kSize);
        return by.ReadPixels();
    }
    Bitmap Take() { return Take(renderer); }
    /// What a new picture shows where `point` is.
    Color32 At(Vec3 point, Renderer& by) {
        const glm::ivec2 pixel = Scene::Get<MainCamera>().WorldToScreenPoint(point);
        // The screen counts y from the bottom and the bitmap stores its top row first. Pixel (160,
        // 100) is therefore at row 219, index 219 * 320 + 160 = 70240. A point outside the picture
        // throws.
        return Take(by).pixels.at((kSize.y - 1 - pixel.y) * kSize.x + pixel.x);
    }
    Color32 At(Vec3 point) { return At(point, renderer); }

    // Declared before the renderer, so the window is built first and destroyed last.
    Window window{Window::Kind::Offscreen, kSize};
    Renderer renderer;
    std::optional<TestScene> scene;
    Ref<Camera> camera;
};

TEST_F(Picture, FollowsChangesToSceneryAndAcrossScenes) {
    const Vec3 first{-2, 1, 6}, second{2, -1, 6};
    MeshRenderer& cube = Put(Cube(kRed), first).SetStatic();
    EXPECT_TRUE(IsRed(At(first)));
    // The cube is already part of the static scenery, so its old place must empty and its new one
    // fill.
    cube.transform->SetPosition(second);
    EXPECT_FALSE(IsRed(At(first)));
    EXPECT_TRUE(IsRed(At(second)));
    cube.SetMesh(Cube(kGreen));
    EXPECT_FALSE(IsRed(At(second)));

    NewScene();
    Put(Cube(kRed), first).SetStatic();
    EXPECT_TRUE(IsRed(At(first)));
    // The former cube, last seen here in green, is gone, and the sky's blue shows instead.
    EXPECT_GT(At(second).b, 100) << "the old scenery is still there";
}

TEST_F(Picture, ASlowSpriteIsLeftOutUntilItIsPainted) {
    // This renderer may draw without a picture that isn't ready. One that waited would hang, since
    // the job ends only after the release below.
    Renderer impatient(Renderer::LatePictures::LeaveOut);
    std::promise<void> release;
    const auto job = [released = release.get_future().share()] {
        released.wait();
        return Bitmap{1, 1, {kRed}};
    };
    GameObject& canvas = scene->Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    GameObject& picture = canvas.AddChild("Picture");
    picture.Add<Rect>();
    picture.Add<Image>().SetSprite({std::make_shared<Texture>(Texture{BackgroundPaint{[job] { return job; }}})});
    scene->Step(0);
    const auto shown = [&] {
        impatient.Draw(kSize);
        return IsRed(impatient.ReadPixels().pixels.at(kSize.y / 2 * kSize.x + kSize.x / 2));
    };

    // This must come before the release: it shows that a draw returns while the job is still held.
    EXPECT_FALSE(shown());
    release.set_value();
    // The painting ends at some unknown moment on another thread, so the test draws until the
    // picture appears, up to a limit.
    for (int frames = 0; !shown(); ++frames) ASSERT_LT(frames, 5000);
}

TEST_F(Picture, CopiesShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    Take();
    // Even an empty scene costs something, so the counts below are taken as differences.
    const DrawStats empty = renderer.Stats();
    const MeshPtr cube = Cube(kRed);
    // Fifty cubes stand ahead, fifty behind the eye, and fifty at 20 m with a draw distance of 10.
    // Only the first fifty may count, and their differing tints must not split the draw call.
    for (int i = 0; i < 50; ++i) {
        Put(cube, {0, 0, 5 + i}).SetTint(kWhite.Shaded(float(i) / 50));
        Put(cube, {0, 0, -5 - i});
        Put(cube, {0, 0, 20}).drawDistance = 10;
    }
    Take();
    EXPECT_EQ(renderer.Stats().drawCalls, empty.drawCalls + 1);
    // A cube has 12 triangles, so the fifty in view add 600.
    EXPECT_EQ(renderer.Stats().triangles, empty.triangles + 50 * 12);
}

TEST_F(Picture, DrawsSimplerMeshesFurtherOffAndSoonerAtLowQuality) {
    const Color kBlue{0, 0, 1};
    // At quality 1 the mesh changes from red to green to blue with distance, and at quality 0 it
    // is already blue at 10 m. Without a far mesh, the full one is still drawn at 10 m, not the
    // distant one.
    const struct {
        float distance;
        int quality;
        bool hasFar;
        Color shown;
    } cases[] = {
        {3, 1, true, kRed}, {10, 1, true, kGreen}, {20, 1, true, kBlue}, {10, 0, true, kBlue}, {10, 1, false, kRed},
    };
    // Which of red, green and blue it is most of.
    const auto strongest = [](auto color) {
        return color.r > color.g && color.r > color.b ? 0 : color.g > color.b ? 1 : 2;
    };
    // Takes either kind of renderer, since both have these two meshes.
    const auto give = [&](auto& thing, bool hasFar) {
        if (hasFar) thing.farMesh = Cube(kGreen);
        thing.distantMesh = Cube(kBlue);
    };
    for (const bool skinned : {false, true}) {
        for (const auto& c : cases) {
            NewScene();
            Scene::Get<Lighting>().quality = c.quality;
            const Vec3 spot{0, 0, c.distance};
            if (skinned) {
                give(scene->Root().AddChild("Figure", spot).Add<SkinnedRenderer>(Cube(kRed)), c.hasFar);
            } else {
                give(Put(Cube(kRed), spot), c.hasFar);
            }
            const Color32 pixel = At(spot);
            EXPECT_EQ(strongest(pixel), strongest(c.shown))
                << c.distance << " m at quality " << c.quality << (skinned ? ", skinned" : "");
            // A pure colour leaves one channel weak. The sky would not, so this shows that the
            // cube itself was met.
            EXPECT_LT(std::min({pixel.r, pixel.g, pixel.b}), 40) << c.distance << " m at quality " << c.quality;
        }
    }
}

TEST_F(Picture, FromIndoorsShowsTheOutdoorsOnlyThroughItsWindows) {
    // The room lies beyond z = 0 and looks out through a square in that plane. The scenery is culled in pieces of some
    // metres, so the two outdoor cubes lie far enough apart to fall into different ones.
    const Vec3 throughWindow{0, 0, -5}, besideWindow{5, 0, -10}, indoors{-1, 0, 2};
    for (const bool merged : {false, true}) {
        NewScene();
        auto& lighting = Scene::Get<Lighting>();
        // The first box is the room. The outlook is a box without depth, a square 2 m wide in the
        // plane z = 0.
        lighting.indoors = {{{-10, -3, 0}, {10, 3, 10}}};
        lighting.outlooks = {{{-1, -1, 0}, {1, 1, 0}}};
        // From z = 5 the line to the cube beside the window crosses z = 0 at x = 5 * 5 / 15 =
        // 1.67, beyond the square's edge at 1.
        camera->transform->SetPosition({0, 0, 5});
        camera->transform->SetRotation(Euler(0, 180, 0));
        for (const Vec3& spot : {throughWindow, besideWindow, indoors}) Put(Cube(kRed), spot).SetStatic(merged);
        EXPECT_TRUE(IsRed(At(throughWindow))) << merged;
        EXPECT_FALSE(IsRed(At(besideWindow))) << merged;
        EXPECT_TRUE(IsRed(At(indoors))) << merged;

        // Half a metre outside the room the window no longer limits the view.
        camera->transform->SetPosition({0, 0, -0.5f});
        EXPECT_TRUE(IsRed(At(besideWindow))) << "from outdoors, " << merged;
    }
}

TEST_F(Picture, SceneryCostsNothingForTheSidesItTurnsAway) {
    Take();
    const DrawStats empty = renderer.Stats();
    // Slightly off the axis, yet the eye still lies within the front side's outline, so the other
    // five sides are turned away from it.
    const Vec3 spot{0.2f, 0.1f, 5};
    Put(Cube(kRed), spot).SetStatic();
    EXPECT_TRUE(IsRed(At(spot)));
    EXPECT_EQ(renderer.Stats().triangles, empty.triangles + 2) << "only the side that faces the eye";
}

TEST_F(Picture, LeavesOutWhatIsSeenOnlyThroughABackPanel) {
    // A 2 m square board, 0.1 m thick, whose rear faces -Z in the shelf's space.
    GameObject& shelf = scene->Root().AddChild("Shelf", {0, 0, 2});
    shelf.Add<BackPanel>(Vec2(-1), Vec2(1), 0, 0.1f);
    GameObject& unit = shelf.AddChild("Unit");
    const MeshPtr cube = Cube(kRed, Vec3(0.2f));
    MeshRenderer& graphic = unit.AddChild("Graphic").Add<MeshRenderer>(cube);
    // Tells by the triangle count whether the unit was drawn, with its mesh and without. A pixel
    // would not do, since this board has no mesh and so hides nothing in the picture.
    const auto drawn = [&](Vec3 eye) {
        camera->transform->SetPosition(eye);
        camera->transform->SetRotation(LookRotation(unit.transform->Position() - eye));
        graphic.SetMesh(nullptr);
        Take();
        const int without = renderer.Stats().triangles;
        graphic.SetMesh(cube);
        Take();
        return renderer.Stats().triangles > without;
    };
    // Units and eyes are given in the shelf's space. What matters is where the line between them
    // crosses the board: aslant, from (-1.5, -1.5, -1) to (0.8, 0.8, 0.5), it crosses near the
    // middle. From (4, 0, -1) it crosses at x = 1.87, past the edge at 1. The cube at 1.55 is seen
    // across the edge, from about 0.97 to 1.1.
    const struct {
        bool onShelf;
        Vec3 unit, eye;
        bool drawn;
        const char* why;
    } cases[] = {
        {true, {0, 0, 0.5f}, {0, 0, -2}, false, "straight behind"},
        {true, {0.8f, 0.8f, 0.5f}, {-1.5f, -1.5f, -1}, false, "aslant, through the board"},
        {true, {0, 0, 0.5f}, {0, 0, 3}, true, "in front"},
        {true, {0.8f, 0, 0.5f}, {4, 0, -1}, true, "past the board's edge"},
        {true, {0, 0.8f, 0.5f}, {0, 4, -1}, true, "over the board's top"},
        {true, {0, 0, 0.5f}, {0, 0, -0.1f}, true, "hardly behind"},
        {true, {0, 0, -0.05f}, {0, 0, -2}, true, "reaching behind the board"},
        // Anything else that stands behind the board, as seen from before it.
        {false, {0, 0, -1}, {0, 0, 3}, false, "behind, seen from before"},
        {false, {0.6f, -0.6f, -1}, {1.2f, -1.2f, 2}, false, "aslant behind, seen from before"},
        {false, {0, 0, -1}, {5, 0, 2}, true, "seen from before, past the board's edge"},
        {false, {1.55f, 0, -1}, {0, 0, 2}, true, "seen from before, across the board's edge"},
        {false, {1.2f, 0, -1}, {0, 0, 2}, false, "seen from before, just inside the board's edge"},
        {false, {0, 0, -1}, {0, 0, 0.2f}, true, "hardly before"},
        {false, {0, 0, 0.05f}, {0, 0, 3}, true, "reaching before the board's rear"},
        {false, {0, 0, 0.5f}, {0, 0, -2}, false, "before the board, seen from behind"},
    };
    // The shelf stands turned, so that its own space is not the world's.
    shelf.transform->SetRotation(Euler(0, 30, 0));
    for (const auto& c : cases) {
        // The parent decides whether the unit counts as the shelf's own, and is set before the
        // place, which is given in world space.
        unit.SetParent(c.onShelf ? shelf : scene->Root());
        unit.transform->SetPosition(shelf.transform->TransformPoint(c.unit));
        EXPECT_EQ(drawn(shelf.transform->TransformPoint(c.eye)), c.drawn) << c.why;
        if (c.onShelf) continue;
        // Merged into the scenery, where it is tested as boxes rather than as a ball.
        graphic.SetStatic();
        EXPECT_EQ(drawn(shelf.transform->TransformPoint(c.eye)), c.drawn) << c.why << ", as scenery";
        // Back to a thing of its own, since the next case moves it and swaps its mesh again.
        graphic.SetStatic(false);
    }

    // Further off than any board hides all else, a shelf's own board still hides its units.
    unit.SetParent(shelf);
    unit.transform->SetLocalPosition({0, 0, 0.5f});
    const Vec3 farBehind = shelf.transform->TransformPoint({0, 0, -14});
    // The same eye and unit are used twice, so only the change of parent can explain the different
    // answer.
    ASSERT_FALSE(drawn(farBehind));
    unit.SetParent(scene->Root());
    EXPECT_TRUE(drawn(farBehind)) << "taken off the shelf";

    // Shrunk as carried furniture is drawn, the board hides nothing from so near that the near plane may cut it.
    shelf.transform->SetLocalScale(0.15f);
    // The unit is no longer the shelf's child, so it keeps its full size and stands 0.45 m before
    // the small board.
    unit.transform->SetPosition(shelf.transform->TransformPoint({0, 0, 3}));
    EXPECT_TRUE(drawn(shelf.transform->TransformPoint({0, 0, -0.33f}))) << "a miniature, 5 cm away";
    EXPECT_FALSE(drawn(shelf.transform->TransformPoint({0, 0, -2}))) << "a miniature, 30 cm away";
}

TEST_F(Picture, LeavesOutWhatTwoBoardsHideTogether) {
    // Two green boards, 1 by 2 m, that draw themselves; the red cube behind them straddles the join.
    const auto board = [&](const char* name) -> GameObject& {
        GameObject& object = scene->Root().AddChild(name);
        object.Add<MeshRenderer>(Cube(kGreen, {1, 2, 0.1f}));
        // The panel covers the same box as the mesh, so it claims to hide only what the board
        // really covers.
        object.Add<BackPanel>(Vec2(-0.5f, -1), Vec2(0.5f, 1), -0.05f, 0.05f);
        return object;
    };
    GameObject &left = board("Left"), &right = board("Right");
    left.transform->SetPosition({-0.5f, 0, 3});
    // Copied, so that switching panels off and on below does not depend on the live list.
    const std::vector<BackPanel*> panels = BackPanel::All();
    MeshRenderer& cube = Put(nullptr, {0, 0, 6});
    const MeshPtr red = Cube(kRed, Vec3(0.6f));
    // The left board ends at x = 0, which the eye looks straight along. Nothing is hidden if the
    // right board begins further right, as at 0.05 in the third case and 0.1 in the fourth. In the
    // last case it stands at z = 7, behind the cube, and cannot help to hide it.
    const struct {
        Vec3 right;
        bool drawn;
        const char* why;
    } cases[] = {
        {{0.5f, 0, 3}, false, "edge to edge"},
        {{0.4f, 0, 4}, false, "one behind the other's edge"},
        {{0.55f, 0, 3}, true, "through the crack between them"},
        {{0.6f, 0, 4.5f}, true, "through the crack as seen, one behind the other"},
        {{0.4f, 0, 7}, true, "before the further one"},
    };
    for (const auto& c : cases) {
        right.transform->SetPosition(c.right);
        // Counts the boards alone first, as their triangles are part of every picture.
        cube.SetMesh(nullptr);
        Take();
        const int without = renderer.Stats().triangles;
        cube.SetMesh(red);
        const Bitmap culled = Take();
        EXPECT_EQ(renderer.Stats().triangles > without, c.drawn) << c.why;
        for (BackPanel* panel : panels) panel->SetEnabled(false);
        // With the panels off nothing is left out on their account. The picture must be equal to
        // the last pixel, so leaving the cube out may save work but not change what is seen.
        EXPECT_TRUE(Take().pixels == culled.pixels) << c.why;
        for (BackPanel* panel : panels) panel->SetEnabled(true);
    }

    // A crack a third of a pixel wide, next to a pixel's centre: only a picture sampled within its pixels sees through
    // it. (The shadows at quality 2 draw the cube however it is seen.)
    right.transform->SetPosition({0.504f, 0, 3});
    // At quality 1 the cube may be left out, as no pixel's centre falls into the crack. At quality
    // 2 only the pictures can be compared, because the shadows add to the triangles.
    for (const int quality : {1, 2}) {
        Scene::Get<Lighting>().quality = quality;
        cube.SetMesh(nullptr);
        Take();
        const int without = renderer.Stats().triangles;
        cube.SetMesh(red);
        const Bitmap culled = Take();
        if (quality == 1) {
            EXPECT_EQ(renderer.Stats().triangles, without) << "sampled at the pixels' centres";
        }
        for (BackPanel* panel : panels) panel->SetEnabled(false);
        EXPECT_TRUE(Take().pixels == culled.pixels) << "at quality " << quality;
        for (BackPanel* panel : panels) panel->SetEnabled(true);
    }
}

TEST_F(Picture, ShowsWhatIsCarriedThroughWallsAndNothingOnHiddenLayers) {
    const Vec3 spot{0, 0, 2.5f};
    // The wall stands between the eye and the carried thing, and at first hides it.
    MeshRenderer& wall = Put(Cube(kGreen, {5, 5, 0.1f}), {0, 0, 1});
    GameObject& carried = scene->Root().AddChild("Carried", spot);
    carried.AddChild("Part").Add<MeshRenderer>(Cube(kRed));
    Scene::Get<MainCamera>().firstPersonLayers = Layer{1};
    Scene::Get<MainCamera>().hiddenLayers = Layer{2};
    EXPECT_FALSE(IsRed(At(spot)));

    // Set on the parent, but the mesh is on its child, so the layer has to reach down to it.
    carried.SetLayer(Layer{1});
    EXPECT_TRUE(IsRed(At(spot)));
    // Carried no more, it would be hidden again. Now the wall goes instead, by way of its layer.
    carried.SetLayer(Layer::Default);
    wall.gameObject->SetLayer(Layer{2});
    EXPECT_TRUE(IsRed(At(spot)));
}

TEST_F(Picture, OutlinesAroundAnObjectAtEveryQuality) {
    const Vec3 spot{0, 0, 3};
    Scene::Get<Lighting>().outlineColors[1] = kGreen;
    auto& outline = Put(Cube(kRed), spot).gameObject->Add<Outline>();
    outline.color = 1;
    const auto greenPixels = [&] {
        // Counts a pixel as green only if green outweighs red and blue together, which leaves out
        // the sky and the red cube.
        return std::ranges::count_if(Take().pixels, [](Color32 p) { return p.g > p.r + p.b; });
    };
    for (int quality = 0; quality < Lighting::kQualityLevels; ++quality) {
        Scene::Get<Lighting>().quality = quality;
        EXPECT_GT(greenPixels(), 100) << quality;
        EXPECT_TRUE(IsRed(At(spot))) << quality;
    }
    // A larger outlined thing fills the ground behind the cube, so the green line must also hold
    // where another outline's object lies beneath it.
    Put(Cube(kRed, {20, 20, 1}), spot + kForward * 3.f).gameObject->Add<Outline>();
    EXPECT_GT(greenPixels(), 100) << "in front of something that is outlined in another colour";
    outline.SetEnabled(false);
    // The large thing is still outlined, so no green at all also means that its outline has a
    // colour of its own.
    EXPECT_EQ(greenPixels(), 0);
}

TEST_F(Picture, NightDarkensOnlyWhatIsOutdoorsAndAwayFromLamps) {
    const Vec3 indoors{-4, 0, 12}, outdoors{0, 0, 12}, lamplit{4, 0, 12};
    auto& lighting = Scene::Get<Lighting>();
    // Takes away the sun and this part of the ambient light, so that what remains comes from the
    // night's settings and the lamp.
    lighting.ambientEquator = lighting.directLight = kBlack;
    lighting.nightGlow = 1;
    // The room is a box that reaches 1 m from the middle of the indoor cube, which it holds whole.
    lighting.indoors = {{indoors - 1.f, indoors + 1.f}};
    scene->Root().AddChild("Lamp", lamplit + Vec3(0, 3, -1)).Add<Lamp>().radius = 3;
    for (const bool merged : {false, true}) {
        for (const Vec3& spot : {indoors, outdoors, lamplit}) Put(Cube(kRed), spot).SetStatic(merged);
        EXPECT_TRUE(IsRed(At(indoors))) << merged;
        EXPECT_LT(At(outdoors).r, 20) << merged;
        EXPECT_TRUE(IsRed(At(lamplit))) << merged;
        // The second round puts its cubes in the same places, so the first ones must not be drawn
        // over them. The list is copied because switching off may change it.
        for (MeshRenderer* cube : std::vector(MeshRenderer::All())) cube->SetEnabled(false);
    }
}

TEST_F(Picture, PreparesEveryVariantBeforeTheFirstNight) {
    auto& lighting = Scene::Get<Lighting>();
    scene->Root().AddChild("Lamp", {0, 3, 11}).Add<Lamp>().radius = 3;
    Put(Cube(kRed), {0, 0, 12});
    // As behind the loading screen.
    int frames = 0;
    // Draws once before asking, since warming is the renderer's own work during its draws.
    do {
        Take();
    } while (renderer.Warming() && ++frames < 30);
    ASSERT_FALSE(renderer.Warming());
    // Set only after warming has ended, so whatever the night needs must have been prepared by
    // day.
    lighting.nightGlow = 1;
    Take();
    EXPECT_EQ(renderer.Stats().firstVariants, 0) << "at the first dusk";
    Put(Cube(kRed), {1, 0, 12}).gameObject->Add<Outline>();
    Take();
    // Nothing was outlined during the warming, so this variant too had to be prepared without
    // being asked for.
    EXPECT_EQ(renderer.Stats().firstVariants, 0) << "at the first thing outlined";
    GameObject& canvas = scene->Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    GameObject& picture = canvas.AddChild("Picture");
    picture.Add<Rect>();
    picture.Add<Image>().SetSprite({std::make_shared<Texture>(Texture{[] { return Bitmap{1, 1, {kRed}}; }})});
    scene->Step(0);
    Take();
    EXPECT_EQ(renderer.Stats().firstVariants, 0) << "at the first picture of the interface";
}

TEST_F(Picture, KeepsWarmingUntilEveryTextureThatItWillShowIsPainted) {
    const auto cover = [&] { renderer.Draw(kSize, Renderer::Subject::Covered); };
    // The world is drawn once under the cover, and then left for the loading screen to hide.
    cover();
    // The first texture on a mesh warms the textured variants; one that nothing shows yet is only painted ahead.
    for (const bool onAMesh : {true, false}) {
        std::promise<void> release;
        // Written on the painting thread and read on this one.
        std::atomic<bool> painted = false;
        const auto job = [released = release.get_future().share(), &painted] {
            released.wait();
            painted = true;
            return Bitmap{1, 1, {kRed}};
        };
        const auto texture = std::make_shared<Texture>(Texture{BackgroundPaint{[job] { return job; }}});
        if (onAMesh) {
            // A texture on a mesh is found through its material. The other one is known only
            // because it is announced as expected.
            Put(Cube(kWhite), {0, 0, 12}).SetMaterial(std::make_shared<Material>(Material{.texture = texture}));
        } else {
            Scene::Get<ExpectedTextures>().Add(texture);
        }
        // Thirty draws would be ample for the warming itself, so if it still goes on, it is
        // waiting for the held texture.
        for (int frame = 0; frame < 30; ++frame) cover();
        EXPECT_TRUE(renderer.Warming()) << "while it is painted, " << onAMesh;
        release.set_value();
        // Once released, the texture arrives at an unknown moment, so draws go on until the
        // renderer has it.
        for (int frames = 0; renderer.Warming(); ++frames) {
            ASSERT_LT(frames, 5000);
            cover();
        }
        EXPECT_TRUE(painted) << onAMesh;
    }
    Take();
    // The first open picture must need nothing new after the covered ones.
    EXPECT_EQ(renderer.Stats().firstVariants, 0);
}

TEST_F(Picture, UploadsUnderTheCoverWhatTheViewItOpensOnShowsAndThePicturesOnTheScreen) {
    // Behind the eye that the cover is drawn from, as the shop is behind the view of it from across the road, and far
    // enough off to show its simpler mesh.
    const Vec3 place{3, 0, -12};
    MeshRenderer& thing = Put(Cube(kRed), place);
    thing.farMesh = Cube(kRed);
    const auto texture = std::make_shared<Texture>(Texture{[] { return Bitmap{1, 1, {kWhite}}; }});
    thing.SetMaterial(std::make_shared<Material>(Material{.texture = texture}));
    // And a small picture on the screen.
    GameObject& canvas = scene->Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    GameObject& picture = canvas.AddChild("Picture");
    picture.Add<Rect>().SetPlace(RectPlace().At(Anchor::TopLeft).Size(8));
    picture.Add<Image>().SetSprite({std::make_shared<Texture>(Texture{[] { return Bitmap{1, 1, {kGreen}}; }})});
    scene->Step(0);
    // Asks about warming only after the first covered draw, as nothing has been drawn before it.
    for (int frame = 0; frame == 0 || renderer.Warming(); ++frame) {
        ASSERT_LT(frame, 30);
        renderer.Draw(kSize, Renderer::Subject::Covered);
    }
    // Turned round, the eye sees the thing at z = -12 for the first time in an open picture.
    camera->transform->SetRotation(Euler(0, 180, 0));
    EXPECT_TRUE(IsRed(At(place)));
    // Its mesh, its texture and the picture on the screen must all have been uploaded under the
    // cover.
    EXPECT_EQ(renderer.Stats().uploads, 0) << "in the first picture that shows it";
}

TEST_F(Picture, InTheWindowAMaterialShowsItsOldTextureUntilItsNewOneIsPainted) {
    Renderer window(Renderer::LatePictures::LeaveOut);
    const Vec3 place{0, 0, 12};
    // The old one is kept, as a decoration keeps each of its looks.
    const auto old = std::make_shared<Texture>(Texture{[] { return Bitmap{1, 1, {kRed}}; }});
    const auto material = std::make_shared<Material>(Material{.texture = old});
    Put(Cube(kWhite), place).SetMaterial(material);
    // Shows the old texture once, so that the renderer has it to fall back on.
    ASSERT_TRUE(IsRed(At(place, window)));

    std::promise<void> release;
    std::atomic<bool> onThisThread = false;
    const auto job = [released = release.get_future().share(), &onThisThread, me = std::this_thread::get_id()] {
        // Waiting here would never end; the bound only ends the test if the picture waits for the painting.
        onThisThread = std::this_thread::get_id() == me;
        if (!onThisThread) released.wait_for(std::chrono::seconds(30));
        return Bitmap{1, 1, {kGreen}};
    };
    // Changes the material that the mesh already uses, so the renderer has to notice the new
    // texture by itself.
    material->texture = std::make_shared<Texture>(Texture{BackgroundPaint{[job] { return job; }}});
    // The job is still held, so red here means neither waiting nor a blank mesh.
    EXPECT_TRUE(IsRed(At(place, window))) << "while the new one is painted";
    release.set_value();
    for (int frames = 0; IsRed(At(place, window)); ++frames) ASSERT_LT(frames, 5000);
    EXPECT_GT(At(place, window).g, 120);
    EXPECT_FALSE(onThisThread) << "painted on the game's thread";
}

TEST_F(Picture, TheSunCastsShadowsFromQualityTwo) {
    // The direction points towards the sun. From the shaded spot at (0, -2, 8), 3 m along each of
    // x and y leads to the cube's centre at (3, 1, 8). From the sunny spot the same line passes
    // above the cube.
    Scene::Get<Lighting>().lightDirection = glm::normalize(Vec3(1, 1, 0));
    Put(Cube(kWhite.Shaded(0.7f), {30, 1, 30}), {0, -2.5f, 8}).SetStatic();
    Put(Cube(kRed, Vec3(2)), {3, 1, 8});
    const Vec3 shaded{0, -2, 8}, sunny{-3, -2, 8};
    // Before shadows are on, both spots must look alike, so the later difference can only come
    // from the shadow.
    EXPECT_NEAR(At(shaded).r, At(sunny).r, 5);
    Scene::Get<Lighting>().quality = 2;
    EXPECT_LT(At(shaded).r, At(sunny).r - 40);
}

TEST_F(Picture, AsksNoPoseOfAFigureHiddenBehindABoard) {
    // Narrower than the ball around the figure, but wider than the figure.
    GameObject& board = scene->Root().AddChild("Board", {0, 0, 3});
    board.Add<BackPanel>(Vec2(-0.8f, -1.5f), Vec2(0.8f, 1.5f), 0, 0.1f);
    auto& figure = scene->Root().AddChild("Figure", {0, 0, 5}).Add<SkinnedRenderer>(Cube(kRed, {0.5f, 1.7f, 0.3f}));
    int poses = 0;
    // Called when the renderer wants the joints. It counts the calls and gives a single joint that
    // leaves the mesh where it is.
    figure.poseWanted = {figure, [&] {
                             ++poses;
                             figure.joints.assign(1, Mat4(1));
                         }};
    Take();
    EXPECT_EQ(poses, 0);
    board.SetActive(false);
    EXPECT_TRUE(IsRed(At({0, 0, 5})));
    // Still one after another picture, so the pose came from the draw that first showed the
    // figure.
    EXPECT_EQ(poses, 1);
}

TEST_F(Picture, AsksForAPoseOnlyWhenInView) {
    auto& skin = scene->Root().AddChild("Figure", {0, 0, 6}).Add<SkinnedRenderer>(Cube(kRed));
    int poses = 0;
    skin.poseWanted = {skin, [&] {
                           ++poses;
                           skin.joints.assign(1, Mat4(1));
                           // Column 3 holds the translation, so the pose shifts the figure 2 m to
                           // the right.
                           skin.joints[0][3].x = 2;
                       }};
    // Red at the shifted place shows that the joints are used in the same picture that asked for
    // them.
    EXPECT_TRUE(IsRed(At({2, 0, 6})));
    camera->transform->SetRotation(Euler(0, 180, 0));
    Take();
    // The count stays at one, because the figure is behind the eye in the second picture.
    EXPECT_EQ(poses, 1);
}

TEST(MeshIcon, ShowsTheFrontOnAClearGroundWithSmoothEdges) {
    MeshBuilder model;
    // The box's front is at z = 0.15 and the red panel 1 cm before it, so red in the icon's middle
    // means that the +Z side is shown.
    model.Paint(kGreen).Box({}, {1, 1, 0.3f}).Paint(kRed).Panel({0, 0, 0.16f}, {0.8f, 0.8f});
    const Bitmap icon = PaintIcon({{model.Build()}}, {.size = 32});
    EXPECT_TRUE(IsRed(icon.pixels[16 * 32 + 16]));
    // The corner pixel lies beside the model and must stay fully clear.
    EXPECT_EQ(icon.pixels[0].a, 0);
    EXPECT_TRUE(std::ranges::any_of(icon.pixels, [](Color32 pixel) { return pixel.a > 0 && pixel.a < 255; }));
}

// Icons are painted on the texture thread and, when the screen cannot wait, on the game's. A label that sets words,
// an icon and an emoji reaches every library that painting shares between threads.
TEST(MeshIcon, PaintsTheSamePictureOnSeveralThreadsAtOnce) {
    const TexturePtr label = PaintedTexture(96, 96, [](Painter& p) {
        p.Flood(Ink::Linear({}, {0, 96}, {kRed, kWhite}));
        p.RoundRect({6, 6, 84, 84}, 12).Clip();
        p.Text("Oats", {48, 28}, {.size = 30}).Fill(kBlack);
        p.Icon("check_circle", {28, 66}, 30).Fill(kGreen);
        p.Emoji("🍪", {66, 66}, 30);
    });
    MeshBuilder model;
    model.Panel({}, {1, 1});
    const std::vector<IconPart> parts{{model.Build(), MakeMaterial({.texture = label})}};
    // Painted with no other thread at work, as the picture to compare with. The check below makes
    // sure that it shows the label and is not blank.
    const Bitmap alone = PaintIcon(parts, {.size = 48});
    ASSERT_TRUE(std::ranges::any_of(alone.pixels, IsRed));

    std::vector<Bitmap> icons(4);
    {
        // The threads are joined as this scope ends, so the icons are complete before they are
        // compared. Each thread writes a bitmap of its own.
        std::vector<std::jthread> painters;
        for (Bitmap& icon : icons) painters.emplace_back([&] { icon = PaintIcon(parts, {.size = 48}); });
    }
    for (const Bitmap& icon : icons) EXPECT_EQ(icon.pixels, alone.pixels);
}

}  // namespace
}  // namespace sl
