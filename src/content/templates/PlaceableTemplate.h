#pragma once

#include <vector>

#include "content/models/furniture/Joinery.h"
#include "engine/render/MeshIcon.h"
#include "engine/scene/GameObject.h"

// What every loose object and every piece of furniture has in common. A template adds its own component and meshes:
//
//     auto& bin = object.Add<TrashBin>();
//     AddModel(object, BinMesh());
//     MakePlaceable(bin, item, BinMesh().near->bounds, {{BinMesh().near}});

namespace sl {

class ItemSO;
class MeshRenderer;
class Pickable;
class Placeable;

/// Of a camera that takes the view from the player while they work at a piece of furniture.
inline constexpr int kCloseUpPriority = 10;

/// Whether `MakePickable` gives the object one collider that fills its extent, or the template adds its own.
enum class Solid { Box, OwnColliders };

/// Gives the object its name, layer, outline and contact shadow. `extent` is the room it takes, in its own space.
/// The template still says how it is held: `offsetPos` and `offsetRot`.
void MakePickable(Pickable& pickable, const ItemSO& item, const Bounds& extent, Solid solid = Solid::Box);

/// All that, and: a hold picks it up, it is carried as a miniature, `ghost` shows where it would stand, and customers
/// walk around it. Its origin is on the floor.
void MakePlaceable(Placeable& piece, const ItemSO& item, const Bounds& extent, std::vector<IconPart> ghost,
                   Solid solid = Solid::Box);

/// One more mesh for a ghost or an icon.
IconPart PartAt(MeshPtr mesh, Vec3 position, Vec3 euler = {});

MeshRenderer& AddModel(GameObject& object, const DetailedMesh& model);

/// A hidden, glowing box that stands on `parent`'s origin and says "it goes here".
GameObject& AddTargetMarker(GameObject& parent, Vec3 size);

}  // namespace sl
