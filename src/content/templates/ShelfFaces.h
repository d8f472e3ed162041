#pragma once

#include <optional>

#include "game/world/Container.h"

namespace sl {

struct FacePlan {
    /// The middle of the face's board, and of its label, in the furniture's space.
    Vec3 position, label;
    /// How far above the board an aim finds it.
    float height = 0.37f;
    /// How steeply its close-up looks down, in degrees.
    float viewPitch = 14;
};

/// Gives furniture that has been made placeable its faces, the labels that show while the player is near, and the
/// spot before it where customers stand. `back` is an opaque board behind all the faces, from its rear face at its
/// least Z to its front at its most: what is seen only through it, from either side, is not drawn. Furniture that is
/// open at the back has none.
void AddFaces(Container& container, const Bounds& extent, const std::vector<FacePlan>& plans,
              std::optional<Bounds> back = std::nullopt);

}  // namespace sl
