#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "support/TestCanvas.h"

namespace sl {
namespace {

struct Reach : testing::Test, TestCanvas {
    Area ReachOf(const Button& button) {
        Frames();
        for (const VisibleControl& visible : VisibleControls()) {
            if (visible.control == &button) return sl::ReachOf(visible);
        }
        return {};
    }
};

/// The reach is sounded out in steps of two units.
void ExpectNear(const Area& found, const Area& expected) {
    constexpr float kStep = 2;
    EXPECT_NEAR(found.min.x, expected.min.x, kStep);
    EXPECT_NEAR(found.min.y, expected.min.y, kStep);
    EXPECT_NEAR(found.max.x, expected.max.x, kStep);
    EXPECT_NEAR(found.max.y, expected.max.y, kStep);
}

TEST_F(Reach, IsTheGrownAreaLessWhatNeighboursAndPanelsTakeOfIt) {
    // 40 wide, grown to 96: 28 on each side.
    Button& small = Box(root, {500, 500}, {40, 96}).Add<Button>();
    ExpectNear(ReachOf(small), {{472, 500}, {568, 596}});

    // A neighbour 10 to the right wins every tap on itself.
    Button& neighbour = Box(root, {550, 500}, {200, 96}).Add<Button>();
    ExpectNear(ReachOf(small), {{472, 500}, {550, 596}});
    ExpectNear(ReachOf(neighbour), {{550, 500}, {750, 596}});

    // A panel drawn over its middle leaves the longest run on one side of it.
    Box(root, {470, 500}, {45, 96}).Add<Image>().blocksTouches = true;
    ExpectNear(ReachOf(small), {{515, 500}, {550, 596}});

    Box(root, {0, 0}, {1920, 1080}).Add<Image>().blocksTouches = true;
    EXPECT_TRUE(ReachOf(small).Empty());
}

/// What a panel covers is out of play at once, whatever shape the screen has just taken; a neighbour of its size laid
/// over it is no panel, but something in its way.
TEST_F(Reach, APanelHoldsWhatItCoversAtOnceAfterTheScreenChanges) {
    // Near the top, where a screen as tall as 4:3 makes it takes it higher than 16:9 does.
    const RectPlace nearTop = RectPlace().At(Anchor::TopLeft, {500, -100}).Size(200, 96);
    Button& button = Child(root, nearTop).Add<Button>();
    Child(root, nearTop).Add<Image>().blocksTouches = true;
    Frames();
    const auto behind = [&] {
        for (const VisibleControl& visible : VisibleControls()) {
            if (visible.control == &button) return visible.behindLayer;
        }
        throw std::runtime_error("the button is not in view");
    };
    EXPECT_FALSE(behind());

    Child(root).Add<Image>().blocksTouches = true;
    input.screen.size = {960, 720};
    EXPECT_TRUE(behind());
}

}  // namespace
}  // namespace sl
