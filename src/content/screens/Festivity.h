#pragma once

#include "content/screens/kit/Boxes.h"

// Both move on unscaled time, since the game stands still for a celebration.

namespace sl {

/// Slowly turning rays about the middle of `parent`.
void AddSunburst(ui::Node parent, float diameter);
/// Scraps of paper that flutter down the whole of a screen.
void AddConfetti(ui::Node screen);

}  // namespace sl
