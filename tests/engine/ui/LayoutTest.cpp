/*
 * Places objects under layout groups and on screens of several shapes, and compares the resulting
 * areas in whole canvas units. Shapes are read straight after a change, with no frame in between,
 * so a layout has to be up to date whenever it is asked for. The last test turns from places to
 * the picture, checking its clipping, its batches and the version that tells when it was rebuilt.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/TestCanvas.h"

namespace sl {

namespace {

struct Layout : testing::Test, TestCanvas {
    /// Left, bottom, width, height.
    using Shape = std::array<int, 4>;

    static Shape ShapeOf(GameObject& object) {
        const Area area = object.Get<Rect>()->CanvasArea();
        // Rounded so that float error in scaling and sharing cannot fail an exact comparison.
        const glm::ivec4 rounded = glm::round(Vec4(area.min, area.Size()));
        return {rounded.x, rounded.y, rounded.z, rounded.w};
    }

    Interface& interface = Get<Interface>();
};

TEST_F(Layout, KeepsToTheSafeAreaOfAnyScreen) {
    GameObject& safe = Child(root);
    GameObject& whole = Child(Box(root, {50, 50}, {10, 10}), {.fullScreen = true});
    // The canvas is at least 1920 x 1080 and grows along the screen's longer side. 1024 x 768
    // scales by 1.875 to 1920 x 1440, and the banner takes 96 from the bottom. 1200 x 540 scales
    // by 2, so insets of 40 and 10 pixels become 80 and 20, leaving 2320 x 964 above 20 + 96. The
    // full-screen child ignores insets, banner and its small parent.
    const struct {
        Screen screen;
        float banner;
        Shape safe, whole;
    } cases[] = {
        {{{1280, 720}}, 0, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {{{1024, 768}}, 96, {0, 96, 1920, 1344}, {0, 0, 1920, 1440}},
        {{{1200, 540}, {40, 10, 0, 0}}, 96, {80, 116, 2320, 964}, {0, 0, 2400, 1080}},
    };
    for (const auto& c : cases) {
        input.screen = c.screen;
        interface.ReserveBottom(c.banner);
        EXPECT_EQ(ShapeOf(safe), c.safe);
        EXPECT_EQ(ShapeOf(whole), c.whole);
    }
}

TEST_F(Layout, ARowSharesItsRoomAmongTheChildrenThatShow) {
    // Inside the padding 960 are left; the fixed child and two gaps take 120. The remaining 840
    // are shared 3 to 1, so the wide child gets 630. The floating one has an anchor of its own and
    // takes no room, nor does it heed the padding.
    GameObject& row = Box(root, {0, 0}, {1000, 100});
    row.Add<LayoutGroup>(LayoutGroup::Kind::Row, Flow{.gap = 10, .padding = 20});
    GameObject& fixed = Child(row, RectPlace().Size(100, 20));
    GameObject& wide = Child(row, RectPlace().Grow(3));
    GameObject& narrow = Child(row, RectPlace().Grow(1));
    GameObject& floating = Child(row, RectPlace().At(Anchor::TopRight).Size(8));
    EXPECT_EQ(ShapeOf(fixed), (Shape{20, 40, 100, 20}));
    EXPECT_EQ(ShapeOf(wide), (Shape{130, 20, 630, 60}));
    EXPECT_EQ(ShapeOf(floating), (Shape{992, 92, 8, 8}));

    // A hidden child gives up its share and its gap: 960 - 100 - 10 = 850. The fixed child now
    // comes second, at 20 + 850 + 10 = 880.
    wide.SetActive(false);
    narrow.SetSiblingIndex(0);
    EXPECT_EQ(ShapeOf(narrow), (Shape{20, 20, 850, 60}));
    // A pose is an offset from the place, however often it changes.
    for (int x : {5, 9}) {
        fixed.transform->SetLocalPosition({x, 0, 0});
        EXPECT_EQ(ShapeOf(fixed), (Shape{880 + x, 40, 100, 20}));
    }
}

TEST_F(Layout, AGridGrowsToHoldItsWrappedText) {
    // Two columns share 410 less the gap, 200 each. One line of text makes the first row 60 high,
    // so the third cell's top is at 1080 - 60 - 10 = 1010. Three lines make it 180, and the grid
    // 180 + 10 + 30 = 220.
    GameObject& grid = Child(root, RectPlace().At(Anchor::TopLeft).Width(410));
    grid.Add<LayoutGroup>(LayoutGroup::Kind::Grid, Flow{.gap = 10}, 2);
    Child(grid, RectPlace().Height(20));
    Text& text = Child(grid).Add<Text>(TextStyle{.size = 50, .wraps = true});
    GameObject& third = Child(grid, RectPlace().Height(30));
    text.SetText("Milk");
    EXPECT_EQ(ShapeOf(third), (Shape{0, 980, 200, 30}));
    text.SetText("Milk Bread Eggs");
    EXPECT_EQ(ShapeOf(grid), (Shape{0, 860, 410, 220}));
    EXPECT_FALSE(text.Layout().Clipped());
}

TEST_F(Layout, ThePictureIsClippedBatchedAndRebuiltOnlyOnChange) {
    GameObject& window = Box(root, {100, 100}, {300, 300});
    window.Add<RectMask>();
    const Sprite sprite{std::make_shared<Texture>()};
    for (int i = 0; i < 10; ++i) {
        // Each card sticks out on both sides of the window, and those from the seventh on lie
        // wholly above it.
        GameObject& card = Box(window, {-20, i * 50}, {500, 40});
        card.Add<Image>(kWhite, BoxStyle{.radius = 8});
        Box(card, {30, 5}, {30, 30}).Add<Image>().SetSprite(sprite);
    }
    // Cards and sprites alternate, yet must not cost a batch each.
    ASSERT_EQ(interface.Quads().Batches().size(), 2u);
    for (const auto& batch : interface.Quads().Batches()) {
        for (const QuadVertex& vertex : batch.vertices) {
            EXPECT_TRUE((Area{Vec2(99.9f), Vec2(400.1f)}.Contains(vertex.position)));
        }
    }

    // Frames in which nothing changes must not rebuild the quads.
    const uint64_t version = interface.Quads().Version();
    Frames(3);
    EXPECT_EQ(interface.Quads().Version(), version);
    Destroy(window);
    Frames();
    EXPECT_TRUE(interface.Quads().Batches().empty());
}

}  // namespace

}  // namespace sl
