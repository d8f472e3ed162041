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

/// Draws the frame twice, with the texts and without, and compares each text's pixels. One result for each text.
std::vector<Legibility> MeasureLegibility(Playtest& test, const std::vector<VisibleText>& texts);

}  // namespace sl
