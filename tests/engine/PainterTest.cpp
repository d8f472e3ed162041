/*
 * Paints small pictures and reads the pixels back, to check how color is stored and where marks
 * land.
 */
#include <gtest/gtest.h>

#include "engine/render/Painter.h"

namespace sl {
namespace {

/// The box around the pixels that `paint` touches on a picture 200 by 100.
Bounds Painted(const std::function<void(Painter&)>& paint) {
    const Bitmap picture = PaintedTexture(200, 100, paint)->paint();
    Bounds touched;
    for (int i = 0; i < int(picture.pixels.size()); ++i) {
        // Pixels run row by row: at width 200, index 250 is x = 50, y = 1.
        if (picture.pixels[i].a > 0) touched.Add({i % picture.width, i / picture.width, 0});
    }
    return touched;
}

TEST(Painter, KeepsChannelsInOrderAndPremultiplied) {
    Painter first(1, 1), second(1, 1);
    // Goes through a second painter because a picture already multiplied by its alpha must not be
    // multiplied again: red has to arrive as 0.5, not 0.25.
    second.Draw(first.Flood(Color{1, 0.5f, 0, 0.5f}).ToBitmap(), {0, 0, 1, 1});
    EXPECT_EQ(second.ToBitmap().pixels.at(0), Color32(Color{0.5f, 0.25f, 0, 0.5f}));
}

TEST(Painter, CentresTextIconsAndEmojiAtTheSizeAskedFor) {
    const Vec2 middle{100, 50};
    const Bounds marks[] = {
        Painted([&](Painter& p) { p.Text("A LONG NAME", middle, {.size = 90, .maxWidth = 60}).Fill(kWhite); }),
        Painted([&](Painter& p) { p.Icon("check_circle", middle, 72).Fill(kWhite); }),
        Painted([&](Painter& p) { p.Emoji("🔴", middle, 64); }),
    };
    for (const Bounds& mark : marks) {
        // The sizes asked for differ, but each mark should come out about 60 wide; the text is
        // held there by its maxWidth.
        EXPECT_NEAR(mark.Size().x, 60, 4);
        EXPECT_LT(glm::distance(Vec2(mark.Center()), middle), 3);
    }
}

}  // namespace
}  // namespace sl
