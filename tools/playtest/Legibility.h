#pragma once

#include "engine/ui/Inspection.h"
#include "playtest/Playtest.h"

// How well a player can read the words on the screen, taken from the frame as drawn.

namespace sl {

struct Legibility {
    /// Pixels that the text changes.
    int pixelsShown = 0;
    /// Between what the text's letters are drawn in and what is behind them there, as 1:1 to 21:1.
    float contrast = 1;
};

/// Draws the frame without the texts, and compares each text's pixels with `frame`, the frame as it is. One result for
/// each text.
std::vector<Legibility> MeasureLegibility(Playtest& test, const Bitmap& frame, const std::vector<VisibleText>& texts);

/// The pixels of a picture of the whole screen that cover part of it, as [left, right) x [top, bottom).
struct PixelBox {
    int left, right, top, bottom;
};
PixelBox PixelsOf(const Bitmap& picture, const Area& area);
/// Something drawn there makes a difference that a player sees.
bool Changed(Color32 a, Color32 b);

}  // namespace sl
