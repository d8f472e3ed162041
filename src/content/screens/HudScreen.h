#pragma once

#include "content/screens/kit/Controls.h"

namespace sl {

class SceneReferences;

/// The places that the HUD keeps free for the widgets of other features. Each is an empty box to build in.
struct HudSlots {
    /// Under the level, one below the other: columns 520 wide that grow with what is put in them.
    Ref<GameObject> objective, delivery;
    /// A row between the decor and speed-up shortcuts, for one tile of kShortcutSize.
    Ref<GameObject> gift;
    /// The whole safe area below the top row, behind the context buttons. It stays up in close-up views.
    Ref<GameObject> cashierTab;
};

inline constexpr float kShortcutSize = 128;

/// A dark tile with an icon in `color`. Only the shop's tile is bright, so that the corner does not shout.
Ref<Button> QuietShortcut(GameObject& row, std::string name, Icon icon, const LocalizedString& text, Color color,
                          float width = kShortcutSize);

/// The HUD and its small shared panels, with the UIManager, the InputManager and the GameSpeedManager.
HudSlots BuildHud(GameObject& root, SceneReferences& refs);

}  // namespace sl
