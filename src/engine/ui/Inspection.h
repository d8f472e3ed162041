#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/PointerArea.h"

namespace sl {

// What a player can see on the screen, for tools and tests. Areas are canvas units from the bottom left.

struct VisibleControl {
    Ref<PointerArea> control;
    /// The whole of its touch area, even where a list cuts it off.
    Area area;
    /// The middle of the part in view.
    Vec2 middle;
    /// A touch there reaches it.
    bool reachable;
    /// It can be used now.
    bool usable;
    /// A panel is drawn over all of it, as a loading screen or a dialog's backdrop is.
    bool behindLayer;
};

struct VisibleText {
    Ref<GameObject> object;
    /// Without its tags.
    std::string text;
    Area area;
    /// Where its letters are drawn, from an accent over a capital to the foot of a descender, wherever they are cut
    /// off.
    Area inked;
    /// What a mask and the screen leave of it in view.
    Area clip;
    /// A list that it is in can scroll what its mask cuts off into view: across, and up and down.
    std::array<bool, 2> scrolls;
    /// Its place in the interface's drawing order.
    size_t drawn;
    float size;
    bool clipped;
    /// A panel is drawn over all of it, as a loading screen or a dialog's backdrop is.
    bool behindLayer;
    /// It is on a control that cannot be used now, and drawn grey for it.
    bool greyed;
    /// A list or the screen's edge cuts some of its box off.
    bool partlyInView;
};

/// Marks what is drawn over the screen only for a moment, as a toast or a pulse is, and so may pass over words.
class Fleeting final : public Component {};

/// A touch at the point goes to the control, or to one inside it.
bool Reaches(const PointerArea& control, Vec2 point);
std::vector<VisibleControl> VisibleControls();
/// Where a touch does reach the control, as neighbours and panels above leave it: the longest unbroken runs of such
/// points across and up its touch area, through the middle. Empty where something covers it all. It sounds out the
/// screen point by point, so it is for looking at a screen, not for finding a control to press.
Area ReachOf(const VisibleControl& visible);
std::vector<VisibleText> VisibleTexts();

}  // namespace sl
