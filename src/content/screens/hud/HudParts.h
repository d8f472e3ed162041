#pragma once

#include "content/screens/HudScreen.h"
#include "content/screens/Panels.h"

// The pieces that BuildHud puts together.

namespace sl {

class GameSpeedManager;
class UIManager;

/// Darker than the other plates, since it may lie over them.
inline constexpr Color kDeepPlate = Color::Hex(0x080E15, 0.94f);
/// Where the second row of the HUD begins.
inline constexpr float kBelowTopRow = -140;

/// Level, clock, cleanliness, cash, energy and the settings button. Returns the clock's slot.
Ref<GameObject> BuildTopRow(GameObject& hud, UIManager& ui, SceneReferences& refs);
/// Shop, decor and speed-up. Returns the gift's slot.
Ref<GameObject> BuildShortcuts(UIManager& ui, GameSpeedManager& speed);
/// Pointer, hold ring, hint line, carton inspector and interact button.
void BuildPointing(UIManager& ui);
void BuildContextButtons(GameObject& hud, UIManager& ui);
void BuildToast(GameObject& root, UIManager& ui);
/// What litter, fire and a smoker put on the screen.
void BuildAlerts(GameObject& root, UIManager& ui);
void BuildKeypad(GameObject& root, UIManager& ui);
void BuildShutter(GameObject& root, UIManager& ui);

}  // namespace sl
