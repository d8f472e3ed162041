#pragma once

#include "content/level/Layout.h"
#include "content/level/SetPiece.h"

namespace sl {

/// The outside of the shop that is the same whatever is owned: piers, entrance, stock room wall and the flats above.
void ModelShopFront(SetPiece& s);
/// Fills the opening in the front of a section that faces the street: with windows, or with a hoarding.
void ModelSectionWindows(SetPiece& s, const layout::Room& section);
void ModelSectionHoarding(SetPiece& s, const layout::Room& section);

}  // namespace sl
