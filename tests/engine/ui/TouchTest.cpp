/*
 * Sends fingers and keys through the canvas and checks which control answers them. The fixture's
 * button counts its clicks, and each test puts something in its way or beside it: covers,
 * interruptions, neighbours, further fingers. Sliders, the joystick and text fields are tried with
 * gestures of their own.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "support/TestCanvas.h"

namespace sl {

namespace {

using enum TouchPhase;

struct Touches : testing::Test, TestCanvas {
    // The count is kept by reference, so it has to outlive every tap on the button.
    Button& CountedButton(Vec2 corner, Vec2 size, int& count) {
        Button& made = Box(root, corner, size).Add<Button>();
        made.clicked.Subscribe(made, [&count] { ++count; });
        return made;
    }
    bool TapClicks(Vec2 point = {200, 150}) {
        clicks = 0;
        Tap(point);
        // Exactly one click passes, so a tap that clicked twice would fail as well.
        return clicks == 1;
    }

    int clicks = 0;
    Button& button = CountedButton({100, 100}, {200, 100}, clicks);
};

TEST_F(Touches, ACoveredButtonGetsNone) {
    EXPECT_TRUE(TapClicks());
    GameObject& cover = Child(root);
    cover.Add<Image>().blocksTouches = true;
    EXPECT_FALSE(TapClicks());

    // Sorting above the cover brings the button back within reach, though its place in the tree is
    // unchanged.
    auto& lifted = button.gameObject->Add<SortOverride>(100);
    EXPECT_TRUE(TapClicks());
    Destroy(lifted);
    Frames();
    EXPECT_FALSE(TapClicks());

    // The group lets taps through its cover to the button, while the one on the root switches off
    // everything under it.
    cover.Add<CanvasGroup>().SetBlocksTouches(false);
    EXPECT_TRUE(TapClicks());
    root.Add<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(TapClicks());
}

TEST_F(Touches, APressEndsWithoutAClickWhenSomethingComesBetween) {
    int releases = 0;
    button.released.Subscribe(button, [&] { ++releases; });
    // In the middle two the button is usable again before the finger lifts, yet the press must
    // stay lost. The new cover comes last because it remains, and would keep later presses from
    // the button.
    const std::function<void()> interruptions[] = {
        [&] {
            Finger(Moved, {900, 900});
        },
        [&] { button.SetInteractable(false), button.SetInteractable(true); },
        [&] { root.SetActive(false), root.SetActive(true); },
        [&] { Child(root).Add<Image>().blocksTouches = true; },
    };
    for (const auto& interrupt : interruptions) {
        Finger(Began, {200, 150});
        interrupt();
        // Lifted where the finger is now, as the first interruption has moved it away.
        Finger(Ended, input.Touches()[0].position);
    }
    EXPECT_EQ(clicks, 0);
    // Each press is released exactly once, whatever ended it.
    EXPECT_EQ(releases, 4);
}

TEST_F(Touches, ASmallControlReachesFurtherButNotOverItsNeighbour) {
    int smallClicks = 0;
    // 20 wide and grown to 96, it reaches from 267 to 363. At 295 the large button lies under the
    // finger and wins, 355 is within the reach, and 375 is beyond it.
    CountedButton({305, 140}, {20, 20}, smallClicks);
    EXPECT_TRUE(TapClicks({295, 150}));
    Tap({355, 150});
    Tap({375, 150});
    EXPECT_EQ(smallClicks, 1);
}

TEST_F(Touches, ThreeFingersWalkLookAndPressAtOnce) {
    auto& look = Child(root).Add<PointerArea>();
    // Placed below its siblings, so the stick and the button get their touches first.
    look.gameObject->SetSiblingIndex(0);
    look.takesDrags = look.passesThrough = true;
    Vec2 looked;
    look.dragged.Subscribe(look, [&](const PointerEvent& event) { looked += event.delta; });
    auto& stick = Box(root, {500, 100}, {300, 300}).Add<Joystick>();

    Finger(Began, {650, 250}, 1);
    Finger(Began, {1500, 500}, 2);
    Finger(Moved, {650, 900}, 1);
    Finger(Moved, {1540, 500}, 2);
    EXPECT_TRUE(input.Touches()[0].overUi);
    // An area that passes touches through does not make them count as being over the interface.
    EXPECT_FALSE(input.Touches()[1].overUi);
    EXPECT_TRUE(TapClicks());
    // A second finger on the stick neither steers it nor lets it go.
    Tap({550, 250});
    // The first finger went straight up, far outside the stick, which still follows it with a
    // direction of length one.
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    // Only the second finger's 40 units count as looking; the stick keeps its own finger's
    // movement.
    EXPECT_EQ(looked, Vec2(40, 0));

    Finger(Ended, {650, 900}, 1);
    EXPECT_EQ(stick.Direction(), Vec2());
}

TEST_F(Touches, ASliderFollowsTheFingerInStepsAndStopsAtItsEnds) {
    auto& slider = Box(root, {1000, 500}, {400, 40}).Add<Slider>();
    slider.track = slider.GetRect();
    slider.step = 5;
    slider.SetRange(10, 50);
    // 110 of 400 units along a range of 10 to 50 is 21, which the step of 5 rounds to 20.
    Tap({1110, 520});
    EXPECT_EQ(slider.Value(), 20);
    Swipe({1200, 520}, {1900, 100});
    EXPECT_EQ(slider.Value(), 50);
}

TEST_F(Touches, ATextFieldHasTheKeysOnlyWhileFocused) {
    auto& field = Box(root, {1000, 500}, {400, 100}).Add<TextField>();
    field.label = Child(*field.gameObject).Add<Text>();
    field.caret = Child(*field.label->gameObject).Get<Rect>();
    field.maxLength = 5;
    Tap({1100, 550});
    // The line break is dropped, and the limit of 5 counts characters, not bytes: é takes two
    // bytes in UTF-8. Backspace likewise removes the whole letter.
    input.FeedText("Café\né and more");
    Frames();
    EXPECT_EQ(field.GetText(), "Caféé");
    input.FeedKey(Key::Backspace, true);
    Frames();
    EXPECT_EQ(field.GetText(), "Café");
    EXPECT_TRUE(input.typing);

    Tap({10, 10});
    EXPECT_FALSE(input.typing);
    Tap({1100, 550});
    // A field destroyed while focused must give the keys back, or the game would go on taking them
    // for typing.
    Destroy(field.gameObject);
    Frames();
    EXPECT_FALSE(input.typing);
}

}  // namespace

}  // namespace sl
