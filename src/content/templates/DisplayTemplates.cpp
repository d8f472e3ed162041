/*
 * Fills in catalog items for shelves, fridges and freezers. Each Furnish function stores two
 * closures on the item: one for its icon, and one that later turns an empty object into the piece.
 * The second adds the component first, because the helpers that follow work through it, then the
 * meshes, the placing rules and the product faces. The part lists for fridges and freezers serve
 * both the icon and the placing ghost. The item is captured by reference, so it has to outlive its
 * template.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/furniture/CoolerModels.h"
#include "content/models/furniture/ShelfModel.h"
#include "content/templates/CabinetBoards.h"
#include "content/templates/PlaceableTemplate.h"
#include "content/templates/ShelfFaces.h"
#include "content/templates/StockTemplates.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Fridge.h"

namespace sl {

namespace {

constexpr float kDoorAngle = 105;
constexpr float kLidAngle = -78;
constexpr float kGlassDrawDistance = 12;

/// A face on each board of each bay, from the bottom left.
std::vector<FacePlan> FacesOnBoards(std::span<const float> boards, int bays, float bayWidth, float faceZ, float railZ) {
    std::vector<FacePlan> plans;
    for (const float y : boards) {
        for (int bay = 0; bay < bays; ++bay) {
            // Centres the bays on x = 0 and starts at +x, the viewer's left. Two bays of width 1
            // land at 0.5 and -0.5, a single one at 0. Dividing by 2.f keeps the half that integer
            // division would drop.
            const float x = ((bays - 1) / 2.f - bay) * bayWidth;
            // The label hangs below its board, a hair in front of the rail, so that the two
            // surfaces don't flicker through each other.
            plans.push_back({{x, y, faceZ}, {x, y - kRailDrop, railZ + 0.002f}});
        }
    }
    return plans;
}

// Turns first and moves second, so a part turns about its own origin and not about the
// furniture's.
Mat4 Pose(Vec3 position, Vec3 euler = {}) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(euler));
}

void AddGlazed(GameObject& object, const GlazedMesh& model) {
    AddModel(object, model.frame);
    object.AddChild("Glass").Add<MeshRenderer>(model.glass, GlassMaterial()).drawDistance = kGlassDrawDistance;
}

/// The first door of a fridge is hinged on the left; the second is the same one, turned over.
struct DoorPlan {
    Vec3 hinge, turn;
};

// Offsets the hinge by half the cabinet's width: half a bay for a single door, a whole bay to
// either side for two. The half turn about z lets the second door reach inward from the opposite
// side.
DoorPlan FridgeDoor(int bays, int index) {
    const float x = bays * fridge::kBayWidth / 2;
    return {fridge::kHinge + kRight * (index == 0 ? x : -x), {0, 0, index * 180.f}};
}

// The hinge starts unturned and the fixed half turn sits on its child. Setting the hinge to an
// opening angle therefore leaves the second door the right way round.
Ref<Transform> AddFridgeDoor(GameObject& object, int bays, int index) {
    const DoorPlan plan = FridgeDoor(bays, index);
    GameObject& hinge = object.AddChild("Hinge", plan.hinge);
    AddGlazed(hinge.AddChild("Door", {}, plan.turn), FridgeDoorMesh());
    return hinge.transform;
}

// Takes its poses from the same plan as the real doors, so the icon and the ghost match the closed
// fridge. The glass is left out.
std::vector<IconPart> FridgeParts(int bays) {
    std::vector<IconPart> parts{{FridgeMesh(bays).near}};
    for (int index = 0; index < bays; ++index) {
        const DoorPlan plan = FridgeDoor(bays, index);
        parts.push_back({FridgeDoorMesh().frame.near, nullptr, Pose(plan.hinge, plan.turn)});
    }
    return parts;
}

std::vector<IconPart> FreezerParts() {
    return {{FreezerMesh().frame.near}, {FreezerLidMesh().frame.near, nullptr, Pose(freezer::kHinge)}};
}

// The doors are left to the caller, since one and two doors go into different fields. With two
// bays, the narrower spacing moves each column of faces 0.02 towards the middle.
void BuildFridgeCabinet(Container& cabinet, const ItemSO& item, int bays) {
    using namespace fridge;
    AddModel(*cabinet.gameObject, FridgeMesh(bays));
    MakePlaceable(cabinet, item, Extent(bays), FridgeParts(bays));
    AddFridgeBoards(*cabinet.gameObject, bays);
    // The bays are closer together inside than their doors are.
    AddFaces(cabinet, Extent(bays), FacesOnBoards(kBoards, bays, kBayWidth - 0.04f, kFaceZ, kRailZ));
}

}  // namespace

void FurnishShelf(ItemSO& item, int bays) {
    using namespace shelf;
    item.itemIcon = MeshIcon([bays] { return std::vector<IconPart>{{ShelfMesh(bays, 0).near}}; });
    item.itemTemplate = [&item, bays](GameObject& object) {
        auto& container = object.Add<Container>();
        // One child per skin, listed in the order of the mesh index, with only the first one
        // showing. The icon and the ghost use that first skin too.
        for (int index = 0; index < kSkins; ++index) {
            GameObject& skin = object.AddChild("Skin");
            skin.SetActive(index == 0);
            AddModel(skin, ShelfMesh(bays, index));
            container.listContainerSkin.push_back(skin);
        }
        MakePlaceable(container, item, Extent(bays), {{ShelfMesh(bays, 0).near}});
        AddFaces(container, Extent(bays), FacesOnBoards(kBoards, bays, kBayWidth, kFaceZ, kRailZ), Back(bays));
    };
}

void FurnishFridge(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return FridgeParts(1); });
    item.itemTemplate = [&item](GameObject& object) {
        auto& cabinet = object.Add<Fridge>();
        BuildFridgeCabinet(cabinet, item, 1);
        cabinet.door = AddFridgeDoor(object, 1, 0);
        cabinet.doorMaxAngle = kDoorAngle;
    };
}

void FurnishDoubleFridge(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return FridgeParts(2); });
    item.itemTemplate = [&item](GameObject& object) {
        auto& cabinet = object.Add<FridgeDoubleDoor>();
        BuildFridgeCabinet(cabinet, item, 2);
        cabinet.door = AddFridgeDoor(object, 2, 0);
        cabinet.door2 = AddFridgeDoor(object, 2, 1);
        cabinet.doorMaxAngle = kDoorAngle;
        // The two hinges are on opposite sides, so the doors need opposite signs to swing out the
        // same way.
        cabinet.door2MaxAngle = -kDoorAngle;
    };
}

void FurnishFreezer(ItemSO& item) {
    using namespace freezer;
    item.itemIcon = MeshIcon(FreezerParts, {.pitch = 28});
    item.itemTemplate = [&item](GameObject& object) {
        auto& chest = object.Add<Freezer>();
        AddGlazed(object, FreezerMesh());
        GameObject& lid = object.AddChild("Lid", kHinge);
        AddGlazed(lid, FreezerLidMesh());
        chest.door = lid.transform;
        chest.doorMaxAngle = kLidAngle;
        MakePlaceable(chest, item, kExtent, FreezerParts());

        // Two faces per row, +x first as on the shelves. They are planned here because
        // FacesOnBoards sets neither a height nor a view pitch.
        std::vector<FacePlan> plans;
        for (const Row& row : kRows) {
            for (const float x : {kFaceX, -kFaceX}) {
                plans.push_back({.position = row.face + kRight * x,
                                 .label = row.label + kRight * x,
                                 .height = 0.2f,
                                 .viewPitch = 48});
            }
        }
        AddFaces(chest, kExtent, plans);
    };
}

}  // namespace sl
