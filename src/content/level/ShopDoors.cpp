#include "content/level/Layout.h"
#include "content/level/Palette.h"
#include "content/level/ShopFixtures.h"
#include "content/models/kit/MeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/core/Layers.h"
#include "game/world/Door.h"

namespace sl {
namespace {

using namespace layout;
using namespace palette;

constexpr float kSlidingLeaf = kEntranceWidth / 2;
constexpr float kSwing = 100;

/// Reaches along +Z from the edge that meets the other leaf.
MeshPtr SlidingFrame() {
    MeshBuilder m;
    m.Paint(kSteel).Gloss(0.5f);
    for (const float z : {0.025f, kSlidingLeaf - 0.025f}) m.Box({0, kDoorHeight / 2, z}, {0.04f, kDoorHeight, 0.05f});
    m.Span({-0.018f, 0.01f, 0.01f}, {0.018f, 0.2f, kSlidingLeaf});
    m.Span({-0.018f, kDoorHeight - 0.07f, 0.01f}, {0.018f, kDoorHeight, kSlidingLeaf});
    m.Paint(kBrand).Span({-0.005f, 1.02f, 0.05f}, {0.005f, 1.2f, kSlidingLeaf - 0.05f});
    m.Push({0, 1.11f, kSlidingLeaf / 2}, {0, -90, 0}).Paint(kCream);
    for (const float x : {-0.12f, 0.f, 0.12f}) {
        m.Extrude({x, 0, 0}, {{-0.05f, 0.06f}, {0, 0.06f}, {0.05f, 0}, {0, -0.06f}, {-0.05f, -0.06f}, {0, 0}}, 0.016f);
    }
    return m.Pop().Build();
}

MeshPtr SlidingGlass() {
    return MeshBuilder().Paint(kGlass).Span({-0.002f, 0.2f, 0}, {0.002f, kDoorHeight, kSlidingLeaf}).Build();
}

/// Reaches along +X from its hinge.
MeshPtr SwingingLeaf(float width) {
    MeshBuilder m;
    m.Paint(kBrand).Gloss(0.3f).BevelBox({width / 2, kDoorHeight / 2, 0}, {width - 0.01f, kDoorHeight - 0.02f, 0.05f},
                                         0.01f);
    m.Paint(kSteel).Box({width / 2, 0.2f, 0}, {width - 0.08f, 0.3f, 0.056f});
    m.Box({width - 0.13f, 1.1f, 0}, {0.11f, 0.32f, 0.06f});
    m.Tube({width / 2, 1.75f, -0.035f}, {width / 2, 1.75f, 0.035f}, 0.2f, 14);
    m.Paint(0xA9D2E6).Tube({width / 2, 1.75f, -0.04f}, {width / 2, 1.75f, 0.04f}, 0.16f, 14);
    return m.Build();
}

/// Across X, and through the wall.
MeshPtr Architrave(float width) {
    MeshBuilder m;
    m.Paint(kCream).Box({0, kDoorHeight + 0.04f, 0}, {width + 0.2f, 0.12f, kWallThickness + 0.06f});
    m.Mirror([&] { m.Box({width / 2 + 0.04f, kDoorHeight / 2, 0}, {0.1f, kDoorHeight, kWallThickness + 0.05f}); });
    return m.Paint(kSteel).Box({}, {width, 0.012f, kWallThickness + 0.02f}).Build();
}

/// The entrance's casing, across X and standing out into the shop along +Z: deeper than a walker's radius, so that
/// whoever slides along the glazing toward the door stops in the corner against it, rather than slipping round into
/// the doorway.
constexpr float kJamb = 0.1f, kCasingDepth = 0.36f, kCasingHeight = kDoorHeight + 0.32f;

MeshPtr EntranceCasing() {
    constexpr float kMiddle = kEntranceWidth / 2 + kJamb / 2, kFace = kCasingDepth / 2;
    MeshBuilder m;
    m.Mirror([&] {
        m.Paint(kDeepBrand)
            .Gloss(0.2f)
            .BevelBox({kMiddle, kCasingHeight / 2, kFace}, {kJamb, kCasingHeight, kCasingDepth}, 0.02f);
        m.Paint(kCream).Box({kMiddle, kCasingHeight / 2, kCasingDepth}, {kJamb - 0.05f, kCasingHeight - 0.2f, 0.02f});
        m.Paint(kSteel).Box({kMiddle, 0.1f, kFace}, {kJamb + 0.01f, 0.2f, kCasingDepth + 0.01f});
    });
    m.Paint(kDeepBrand)
        .BevelBox({0, kCasingHeight - 0.07f, kFace}, {kEntranceWidth + 0.02f, 0.14f, kCasingDepth}, 0.02f);
    return m.Build();
}

/// A padlock on a strip of warning tape, facing -Z.
MeshPtr Padlock(float width) {
    MeshBuilder m;
    m.Paint(kAmber).Box({}, {width, 0.12f, 0.004f}).Paint(kInk);
    for (float x = 0.06f - width / 2; x < width / 2 - 0.14f; x += 0.18f) {
        m.Extrude({x, 0, 0}, {{0, -0.06f}, {0.07f, -0.06f}, {0.13f, 0.06f}, {0.06f, 0.06f}}, 0.008f);
    }
    m.Paint(kCream).Tube({}, {0, 0, -0.012f}, 0.22f, 16).Paint(kSteel).Gloss(0.7f);
    m.Pipe({{-0.06f, 0, -0.03f},
            {-0.06f, 0.09f, -0.03f},
            {-0.03f, 0.135f, -0.03f},
            {0.03f, 0.135f, -0.03f},
            {0.06f, 0.09f, -0.03f},
            {0.06f, 0, -0.03f}},
           0.016f);
    m.Paint(kAmber).BevelBox({0, -0.05f, -0.03f}, {0.2f, 0.16f, 0.05f}, 0.015f);
    return m.Paint(kInk).Box({0, -0.05f, -0.055f}, {0.024f, 0.07f, 0.006f}).Build();
}

/// The door's object has the doorway across its X, and is entered along its +Z.
template <class Kind>
Kind& AddDoor(GameObject& object, Vec3 sensor) {
    object.SetLayer(layer::kInvisible);
    object.Add<BoxCollider>(sensor, kUp * (sensor.y / 2)).SetTrigger();
    Kind& door = object.Add<Kind>();
    door.npcTags = {tag::kCustomer};
    return door;
}

/// Keeps furniture out of a doorway: it lies on the floor, where the placing ray finds it first.
void KeepClear(GameObject& shop, const Spot& doorway, Vec2 size) {
    GameObject& mat = shop.AddChild("Doorway", doorway.position, {0, doorway.yaw, 0});
    mat.SetLayer(layer::kGround);
    mat.tag = tag::kUnplaceable;
    mat.Add<BoxCollider>(Vec3{size.x, 0.004f, size.y});
}

GameObject& AddBlocker(GameObject& object, float width, Layer blockerLayer) {
    GameObject& blocker = object.AddChild("Blocker");
    blocker.SetLayer(blockerLayer);
    // Thinner than a leaf, so that the pointer finds the leaf.
    blocker.Add<BoxCollider>(Vec3{width, kDoorHeight, 0.04f}, kUp * (kDoorHeight / 2));
    return blocker;
}

template <class Kind>
Kind& AddManualDoor(GameObject& shop, const char* name, const Spot& spot, float width) {
    GameObject& object = shop.AddChild(name, spot.position, {0, spot.yaw, 0});
    Kind& door = AddDoor<Kind>(object, {width, kDoorHeight, 1});
    door.automatic = door.opened = false;
    door.locked = true;
    door.collider = AddBlocker(object, width, layer::kWall);
    GameObject& frame = shop.AddChild("Architrave", spot.position, {0, spot.yaw, 0});
    frame.Add<MeshRenderer>(Architrave(width)).SetStatic();
    GameObject& label = frame.AddChild("Locked", {0, 1.2f, -0.05f});
    label.Add<MeshRenderer>(Padlock(width));
    label.Add<DoorLockedLabel>().door = door;
    KeepClear(shop, spot, {width + 0.6f, 2});
    return door;
}

/// Hangs a leaf at `x` across the doorway, reaching for the middle. Returns its hinge.
Ref<Transform> AddLeaf(Door& door, const MeshPtr& mesh, float x) {
    GameObject& hinge = door.gameObject->AddChild("Hinge", {x, 0, 0});
    GameObject& leaf = hinge.AddChild("Leaf");
    hinge.transform->SetRotation({});
    leaf.transform->SetRotation(door.transform->Rotation() * Euler(0, x > 0 ? 180 : 0, 0));
    leaf.SetLayer(layer::kInteractable);
    leaf.Add<MeshRenderer>(mesh);
    leaf.Add<BoxCollider>(mesh->bounds.Size(), mesh->bounds.Center());
    leaf.Add<NavMeshIgnore>();
    DoorMesh& handle = leaf.Add<DoorMesh>();
    handle.door = door;
    handle.outline = leaf.Add<Outline>();
    handle.outline->SetEnabled(false);
    return hinge.transform;
}

}  // namespace

void BuildEntranceDoors(GameObject& shop) {
    static const MeshPtr frame = SlidingFrame(), glass = SlidingGlass(), casingMesh = EntranceCasing();
    GameObject& object = shop.AddChild("Entrance", kEntrance.position, {0, kEntrance.yaw - 90, 0});
    auto& door = AddDoor<AutomaticDoubleDoor>(object, {4.4f, kDoorHeight, kEntranceWidth + 0.4f});
    const auto leaf = [&](float yaw) {
        GameObject& pane = object.AddChild("Leaf", {}, {0, yaw, 0});
        pane.Add<MeshRenderer>(frame);
        pane.Add<MeshRenderer>(glass, GlassMaterial());
        // A leaf that has not yet slid aside stops the player, as the glazing beside it does. Stepped out of its frame
        // and slid aside, it is flush with the glazing's inner face.
        pane.SetLayer(layer::kWall);
        pane.Add<BoxCollider>(Vec3{0.1f, kDoorHeight, kSlidingLeaf}, Vec3{0, kDoorHeight / 2, kSlidingLeaf / 2});
        pane.Add<NavMeshIgnore>();
        return pane.transform;
    };
    door.leftDoor = leaf(0);
    door.rightDoor = leaf(180);
    GameObject& casing = shop.AddChild("Casing", {0, 0, kShop.south});
    casing.Add<MeshRenderer>(casingMesh).SetStatic();
    for (const float side : {-1.f, 1.f}) {
        GameObject& jamb = casing.AddChild("Jamb", {side * (kEntranceWidth + kJamb) / 2, 0, kCasingDepth / 2});
        jamb.SetLayer(layer::kWall);
        jamb.Add<BoxCollider>(Vec3{kJamb, kCasingHeight, kCasingDepth}, kUp * (kCasingHeight / 2));
    }
    KeepClear(shop, kEntrance, {kEntranceWidth + 0.8f, 3.2f});
}

Door& BuildStockDoor(GameObject& shop) {
    static const MeshPtr leaf = SwingingLeaf(kStockDoorWidth / 2);
    auto& door = AddManualDoor<DoubleDoor>(shop, "StockDoor", kStockDoor, kStockDoorWidth);
    door.maxAngle = -kSwing;
    door.leftDoor = AddLeaf(door, leaf, -kStockDoorWidth / 2);
    door.rightDoor = AddLeaf(door, leaf, kStockDoorWidth / 2);
    return door;
}

Door& BuildDeliveryDoor(GameObject& shop) {
    static const MeshPtr leaf = SwingingLeaf(kDeliveryDoorWidth);
    auto& door = AddManualDoor<SingleDoor>(shop, "DeliveryDoor", kDeliveryDoor, kDeliveryDoorWidth);
    door.maxAngle = -kSwing;
    door.colliderThrowBlock = AddBlocker(*door.gameObject, kDeliveryDoorWidth, layer::kInvisible);
    door.leftDoor = AddLeaf(door, leaf, -kDeliveryDoorWidth / 2);
    return door;
}

}  // namespace sl
