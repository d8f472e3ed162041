/*
 * Drives a recycling list by swipes, wheel and direct scrolling, and finds out which row lies
 * where by tapping it. Numbers supplies the rows and notes the name of the one tapped, so RowAt
 * sees what a player would hit, clipping included. The window spans 200 to 600 in height, with the
 * first row at its top.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "support/TestCanvas.h"

namespace sl {

namespace {

/// Rows of 100 units, each a button named after its number.
struct Numbers final : Component, ListSource {
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int) override { return 100; }
    Ref<GameObject> GetCellView(RecyclingList& scroller, int dataIndex) override {
        const auto row = scroller.GetCellView([this](GameObject& made) {
            // The name is read at the tap, not when the row is made, because a reused row is
            // renamed for each entry it shows.
            made.Add<Button>().clicked.Subscribe(*this, [this, &made] { tapped = made.name; });
        });
        row->name = std::to_string(dataIndex);
        return row;
    }

    int count = 100;
    std::string tapped;
};

struct Scrolling : testing::Test, TestCanvas {
    Scrolling() {
        window.Add<RectMask>();
        list.content = Child(window, RectPlace().At(Anchor::Top).Wide()).Get<Rect>();
        list.SetSource(numbers);
        Frames();
    }
    std::string RowAt(float y) {
        // Cleared first, so that an empty answer means no row was hit.
        numbers.tapped.clear();
        Tap({100, y});
        return numbers.tapped;
    }

    // The order of these members matters: list and numbers are components added to window.
    GameObject& window = Box(root, {0, 200}, {400, 400});
    RecyclingList& list = window.Add<RecyclingList>();
    Numbers& numbers = window.Add<Numbers>();
};

TEST_F(Scrolling, ADragThatStartsOnAButtonFlingsTheListEvenWhilePaused) {
    // With time stopped, the fling has to run on unscaled time.
    Time::SetScale(0);
    Swipe({100, 250}, {100, 550});
    EXPECT_EQ(numbers.tapped, "");
    const float letGoAt = list.Offset();
    EXPECT_NEAR(letGoAt, 300, 40);
    Wait(3);
    const float restsAt = list.Offset();
    EXPECT_GT(restsAt, letGoAt + 100);
    Wait(0.5f);
    EXPECT_EQ(list.Offset(), restsAt);
}

TEST_F(Scrolling, NeverRestsPastItsEnds) {
    Swipe({100, 550}, {100, 100});
    Wait(1);
    EXPECT_EQ(list.Offset(), 0);
    // Far more than the list is long, so it must stop with the last row at the window's bottom.
    input.FeedWheel(-1000, {100, 300});
    Frames();
    EXPECT_EQ(RowAt(210), "99");
}

TEST_F(Scrolling, RowsAreReusedAndShowTheRightEntries) {
    for (float offset = 0; offset <= 5050; offset += 50) {
        list.ScrollTo(offset);
        Frames();
    }
    // At half-row offsets the 400 units show parts of five rows, and no more than that may ever
    // have been made.
    EXPECT_EQ(list.content->gameObject->Children().size(), 5u);
    // At offset 5050 the upper half of row 50 is cut off at 600, so 590 hits it and 610 does not.
    EXPECT_EQ(RowAt(590), "50");
    EXPECT_EQ(RowAt(610), "") << "the part of a row that is cut off";

    numbers.count = 2;
    list.ReloadData();
    Frames();
    // With two entries the old offset is past the end, so the list returns to its top: row 1
    // covers 400 to 500, with nothing below it.
    EXPECT_EQ(RowAt(450), "1");
    EXPECT_EQ(RowAt(350), "");
}

}  // namespace

}  // namespace sl
