#pragma once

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
};

struct VisibleText {
    Ref<GameObject> object;
    /// Without its tags.
    std::string text;
    Area area;
    float size;
    bool clipped;
};

std::vector<VisibleControl> VisibleControls();
std::vector<VisibleText> VisibleTexts();

}  // namespace sl
