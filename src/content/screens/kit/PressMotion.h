#pragma once

#include "content/screens/kit/Boxes.h"
#include "engine/ui/PointerArea.h"

namespace sl::ui {

/// Gives a control its click and makes `part` of it give under the finger. It works while the game is paused.
void AnswerPresses(PointerArea& control, Node part, float pressedScale = 0.93f);

}  // namespace sl::ui
