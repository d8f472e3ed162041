#pragma once

#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/Placeable.h"
#include "playtest/Playtest.h"

namespace sl::bot {

/// The faces of all the display furniture that stands in the store.
std::vector<Ref<ItemArea>> Faces();
/// A face that would take a unit of the product: one that holds it already if there is one.
Ref<ItemArea> FaceFor(const ProductSO& product);
/// Fills a face from the carried carton, down to `keep` units, and names a price if the editor comes up.
void Unpack(Playtest& test, Ref<ItemArea> face, size_t keep = 0);
/// Prices a face's product a touch above the market. The hands must be empty, unless the editor is open already.
void SetPrice(Playtest& test, Ref<ItemArea> face);

/// The next place for furniture in the rooms that are open.
std::optional<Vec3> FreeFloor();
/// Stands the carried furniture there, facing the street.
void StandAt(Playtest& test, Vec3 place);

}  // namespace sl::bot
