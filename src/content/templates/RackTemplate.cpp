/*
 * Makes a rack from one mesh, box colliders and a pair of trigger slots on each board. FurnishRack
 * stores the icon and a template in the catalog entry; running the template on an object calls
 * BuildRack, which adds the slots through AddSlot and collects them in the Rack.
 */
#include "content/models/furniture/RackModel.h"
#include "content/templates/PlaceableTemplate.h"
#include "content/templates/StockTemplates.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/world/Rack.h"

namespace sl {

namespace {

using namespace rack;

constexpr Vec3 kSlotSize{0.68f, 0.48f, 0.54f};
constexpr Vec3 kMarkerSize{0.6f, 0.37f, 0.44f};

RackSlot& AddSlot(GameObject& object, Vec3 position, size_t index) {
    GameObject& place = object.AddChild(fmt::format("Slot{}", index), position);
    place.SetLayer(layer::kRackSlot);
    // The box reaches from kBeam below the slot's origin to 0.48 - kBeam above it, so it takes in
    // the board that the slot stands on.
    place.Add<BoxCollider>(kSlotSize, kUp * (kSlotSize.y / 2 - kBeam)).SetTrigger();
    auto& slot = place.Add<RackSlot>();
    slot.visualize = AddTargetMarker(place, kMarkerSize);
    return slot;
}

void BuildRack(GameObject& object, const ItemSO& item) {
    auto& piece = object.Add<Rack>();
    AddModel(object, RackMesh());
    MakePlaceable(piece, item, kExtent, {{RackMesh().near}}, Solid::OwnColliders);
    piece.tapRequired = false;

    // Open at the front, so that the pointer finds the cartons.
    const Vec3 size = kExtent.Size();
    object.Add<BoxCollider>(Vec3(size.x, size.y, kPost), Vec3(0, size.y / 2, kExtent.min.z + kPost / 2));
    for (const float side : {1.f, -1.f}) {
        object.Add<BoxCollider>(Vec3(kPost, size.y, size.z), Vec3(side * (size.x - kPost) / 2, size.y / 2, 0));
    }
    for (const float y : kBoards) {
        // Hangs below y, so that the top of the board is exactly where the slots are placed.
        object.Add<BoxCollider>(Vec3(size.x, kBeam, size.z), kUp * (y - kBeam / 2));
        for (const float side : {1.f, -1.f}) {
            // The index is read before the push, so names run on from Slot0 across the boards. At
            // x = 0.34 and -0.34, the two 0.68 wide triggers meet in the middle.
            piece.slots.push_back(AddSlot(object, {side * kSlotSize.x / 2, y, 0}, piece.slots.size()));
        }
    }
}

}  // namespace

void FurnishRack(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return std::vector<IconPart>{{RackMesh().near}}; });
    item.itemTemplate = [&item](GameObject& object) { BuildRack(object, item); };
}

}  // namespace sl
