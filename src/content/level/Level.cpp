/*
 * Assembles the playable level under one root: the street with its scenery and box factory, and
 * the shop with its decorations, rooms, doors, signs and marked spots, tied together through
 * StoreProperties. Room geometry is modelled into static SetPieces and then placed as game
 * objects. The decoration slots come first, because the rooms are placed with their floor and wall
 * materials. The building follows, since the signs need its MapGeometry, and the spots must be
 * marked before the box factory takes the delivery point.
 */
#include "content/level/Level.h"

#include "content/level/DecorArt.h"
#include "content/level/Rooms.h"
#include "content/level/ShopFixtures.h"
#include "content/level/ShopFront.h"
#include "content/level/Street.h"
#include "content/templates/BuyerTemplate.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Door.h"
#include "game/world/ItemBox.h"
#include "game/world/MapGeometry.h"
#include "game/world/StoreBoard.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

using namespace layout;

/// A room as it is once owned, and before.
struct RoomModels {
    // SetPiece runs its model inside its own constructor, so both lambdas have done their work
    // before this constructor ends and the captured `this` is not needed afterwards.
    explicit RoomModels(const Room& where)
        : room(where),
          open([&](SetPiece& s) {
              ModelRoom(s, room);
              if (HasFrontage()) ModelSectionWindows(s, room);
          }),
          closed([&](SetPiece& s) {
              ModelClosedRoom(s, room);
              if (HasFrontage()) ModelSectionHoarding(s, room);
          }) {}

    // True for the two sections along the street, {3, 9, 3, 11} and {9, 15, 3, 11}. The starter
    // room also begins at z 3 but lies on the shop's west edge, and its front comes from
    // ModelShopFront.
    bool HasFrontage() const { return room.south == kShop.south && room.west > kShop.west; }

    // Must stay declared before the two pieces: members are initialised in this order, and the
    // lambdas read `room` while `open` and `closed` are being built.
    Room room;
    SetPiece open, closed;
};

// The child sits at the centre of the box, so the collider needs only the size. Being a trigger,
// it detects what enters without blocking it.
Collider& AddVolume(GameObject& parent, std::string name, const Bounds& box, Layer volumeLayer) {
    GameObject& volume = parent.AddChild(std::move(name), box.Center());
    volume.SetLayer(volumeLayer);
    return volume.Add<BoxCollider>(box.Size()).SetTrigger();
}

void AllowFurniture(GameObject& parent, const Room& area) {
    AddVolume(parent, "PlacingArea", area.Volume(0, 1), layer::kPlacingArea);
}

/// A room that the catalog does not sell stays closed.
template <class Kind>
std::vector<Ref<Kind>> BuildSections(GameObject& shop, const std::vector<RoomModels>& rooms,
                                     const std::vector<SectionSO*>& sold, const ShopSurfaces& surfaces) {
    std::vector<Ref<Kind>> sections;
    for (size_t i = 0; i < rooms.size(); ++i) {
        GameObject& object = shop.AddChild("Section");
        Kind& section = object.Add<Kind>();
        // Rooms and catalog entries pair up by index, so the order of the rooms has to match that
        // of the catalog. With four entries for six rooms, the last two would get no data.
        if (i < sold.size()) section.sectionData = sold[i];
        section.toBeEnable = object.AddChild("Open");
        // A section starts as not owned: this half is switched off, while the closed half below
        // stays active.
        section.toBeEnable->SetActive(false);
        rooms[i].open.Place(*section.toBeEnable, surfaces);
        // Hanging the placing area under the open half ties it to ownership: no furniture area is
        // active while the room is closed.
        AllowFurniture(*section.toBeEnable, rooms[i].room);
        section.toBeDisable = object.AddChild("Closed");
        rooms[i].closed.Place(*section.toBeDisable, surfaces);
        sections.push_back(section);
    }
    return sections;
}

MapGeometry& BuildBuilding(GameObject& shop, const StoreDatabase& database, const ShopSurfaces& surfaces) {
    // These statics are modelled on the first call and kept, so building the level again only
    // places them anew. Materials are not part of them and are passed in each time.
    static const SetPiece starter([](SetPiece& s) {
        ModelShopFront(s);
        ModelRoom(s, kStarterRoom);
    });
    static const std::vector<RoomModels> sections(kSections.begin(), kSections.end());
    static const std::vector<RoomModels> storage(kStorageSections.begin(), kStorageSections.end());

    starter.Place(shop.AddChild("StarterRoom"), surfaces);
    AllowFurniture(shop, kStarterRoom);
    // The strip of pavement along the front, where the bin stands.
    AllowFurniture(shop, {kStockRoom.west, kShop.east, kFrontZ - 1, kFrontZ});
    BuildEntranceDoors(shop);
    auto& geometry = shop.Add<MapGeometry>();
    geometry.sections = BuildSections<Section>(shop, sections, database.allSections, surfaces);
    geometry.storageSections = BuildSections<StorageSection>(shop, storage, database.allStorageSections, surfaces);
    geometry.storageDoor = {BuildStockDoor(shop), BuildDeliveryDoor(shop)};
    // Two boxes, since the wall between x -7.2 and -7 belongs to neither room.
    Scene::Get<Lighting>().indoors = {kShop.Volume(0, kCeiling), kStockRoom.Volume(0, kCeiling)};
    // The shop's windows and doors, and the stock room's door to the street.
    const float deliveryHalf = kDeliveryDoorWidth / 2;
    // Flat boxes in the plane of the front, z 2.8. The one for the delivery door spans x -11.2 to
    // -10. The door between shop and stock room is left out, as both its sides are indoors.
    Scene::Get<Lighting>().outlooks = {
        {{kShop.west, 0, kFrontZ}, {kShop.east, kWindowTop, kFrontZ}},
        {{kDeliveryDoor.position.x - deliveryHalf, 0, kFrontZ},
         {kDeliveryDoor.position.x + deliveryHalf, kDoorHeight, kFrontZ}},
    };
    return geometry;
}

// Picks this slot's options out of the mixed list of decors by their type. Classes derived from
// `Kind` match too, and the catalog's order is kept.
template <class Slot, class Kind>
Slot& AddSlot(GameObject& object, const StoreDatabase& database) {
    Slot& slot = object.Add<Slot>();
    for (DecorSO* decor : database.allDecors) {
        if (dynamic_cast<Kind*>(decor)) slot.options.push_back(decor);
    }
    return slot;
}

// `textures` must not be empty, because the first one becomes the starting look.
void Dress(TextureSlot& slot, const std::vector<TexturePtr>& textures) {
    slot.textures = textures;
    slot.material = MakeMaterial({.texture = textures.front()});
}

StoreDecorationManager& BuildDecorations(GameObject& object, const StoreDatabase& database, StoreProperties& store) {
    auto& slots = object.Add<StoreDecorationManager>();
    slots.signDecoration = AddSlot<SignDecoration, SignDecorSO>(object, database);
    slots.wallDecoration = AddSlot<WallDecoration, WallDecorSO>(object, database);
    slots.floorDecoration = AddSlot<FloorDecoration, FloorDecorSO>(object, database);
    slots.uniformDecoration = AddSlot<UniformDecoration, UniformDecorSO>(object, database);
    slots.shelvesDecoration = AddSlot<ShelvesDecoration, ShelvesDecorSO>(object, database);
    slots.cashierTableDecoration = AddSlot<CashierTableDecoration, CashierTableDecorSO>(object, database);
    Dress(*slots.wallDecoration, WallTextures());
    Dress(*slots.floorDecoration, FloorTextures());
    Dress(*slots.cashierTableDecoration, CheckoutTextures());
    slots.shelvesDecoration->storeProperties = store;
    // These are pointers to the database's own items, so the items must not move or go away while
    // the slot is in use.
    slots.shelvesDecoration->shelvesItemSO = {&database.GetItem("Shelf"), &database.GetItem("ShelfSmall")};
    return slots;
}

void MarkSpots(GameObject& spots, StoreProperties& store) {
    store.pcSpawnPos = Mark(spots, "ComputerSpot", kComputer);
    store.trashBinSpawnPos = Mark(spots, "TrashBinSpot", kTrashBin);
    store.fireExtinguisherKitSpawnPos = Mark(spots, "ExtinguisherKitSpot", kExtinguisherKit);
    store.cashierTableSpawnPos = Mark(spots, "CashierTableSpot", kCashierTable);
    // What is delivered drops from a little above the floor.
    store.deliveryPoint = Mark(spots, "DeliverySpot", {kDeliverySpot.position + kUp * 0.6f, kDeliverySpot.yaw});
    store.despawnPos = Mark(spots, "LeavingPoint", kLeavingPoint);
    for (const Vec3& point : kPanicPoints) store.panicPoints.push_back(Mark(spots, "PanicPoint", {point}));

    // Reaches from the stock room's west to the shop's east, so one volume takes in both and the
    // wall between them: x -13.2 to 15, z 3 to 21.
    const Room whole{kStockRoom.west, kShop.east, kShop.south, kShop.north};
    store.boundary = AddVolume(spots, "Boundary", whole.Volume(-0.5f, kCeiling), layer::kPlayerSensor);
    // Centred on x 0 because kEntrance is; if the entrance moves, this has to follow. It covers x
    // -1.1 to 1.1 and z 2.8 to 4, from the outer face of the front to one unit inside.
    const Room threshold{-kEntranceWidth / 2, kEntranceWidth / 2, kFrontZ, kShop.south + 1};
    const Collider& entry = AddVolume(spots, "Entry", threshold.Volume(0, kDoorHeight), layer::kPlayerSensor);
    entry.gameObject->Add<StoreActiveBox>().store = store;
}

}  // namespace

// Expects refs.storeDatabase to be set, and fills in storeProperties and itemBoxFactory.
void BuildLevel(GameObject& root, SceneReferences& refs) {
    GameObject& street = root.AddChild("Street");
    street.Add<NavMeshSurface>();
    StreetScenery().Place(street);

    StoreDatabase& database = *refs.storeDatabase;
    GameObject& shop = root.AddChild("Shop");
    shop.Add<NavMeshSurface>();
    auto& store = shop.Add<StoreProperties>();
    StoreDecorationManager& slots = BuildDecorations(shop.AddChild("Decorations"), database, store);
    store.storeDecorationManager = slots;
    // Hands over the materials that Dress has put into the slots, which is why the slots must
    // exist by now.
    store.mapGeometry =
        BuildBuilding(shop, database, {slots.floorDecoration->material, slots.wallDecoration->material});
    slots.signDecoration->logoBanner = BuildNameSigns(shop, *store.mapGeometry);
    store.shipperTemplate = BuyerTemplate;
    PrepareBuyer();
    store.storeBoard = BuildStoreBoard(shop, store);
    MarkSpots(shop.AddChild("Spots"), store);
    store.cashierTableData = &database.GetItem("CashierTable");

    store.trashBinData = &database.GetItem("TrashBin");
    store.fireExtinguisherKitData = &database.GetItem("FireExtinguisherKit");

    refs.storeProperties = store;
    database.allStores.push_back(store);
    refs.itemBoxFactory = street.Add<ItemBoxFactory>();
    // Works only after MarkSpots, which sets the delivery point.
    refs.itemBoxFactory->spawnPos = store.deliveryPoint;
}

Ref<Transform> Mark(GameObject& parent, std::string name, const Spot& spot) {
    return parent.AddChild(std::move(name), spot.position, {0, spot.yaw, 0}).transform;
}

}  // namespace sl
