#pragma once

#include "content/level/Layout.h"
#include "content/level/Scenery.h"

namespace sl {

/// The outside of the shop that is the same whatever is owned: piers, entrance, stock room wall and the flats above.
void ModelShopFront(Scenery& s);
/// Fills the opening in the front of a section that faces the street: with windows, or with a hoarding.
void ModelSectionWindows(Scenery& s, const layout::Room& section);
void ModelSectionHoarding(Scenery& s, const layout::Room& section);

}  // namespace sl
