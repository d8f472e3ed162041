#pragma once

#include "content/screens/kit/Boxes.h"

namespace sl {

class UIManager;

/// The day and the time, beside a ring that fills as the day goes by. It fills `row`.
void BuildClock(ui::Node row, UIManager& hud);

/// What the night brings up: the day-summary button and the offer to skip to the morning.
void BuildNightControls(ui::Node overlay, UIManager& hud);

}  // namespace sl
