/*
 * Gives the checkout table its icon and a template that assembles the whole workplace. Most parts
 * are laid out in the counter's own space, with X along its length, the cashier at negative Z and
 * the customer at positive Z; a child turned by kCounterTurn carries them into the table's space.
 * The body comes first, then the marked spots, the till screen, the change tray that needs that
 * screen, and last the cashier who belongs to the table.
 */
#include "content/templates/CheckoutTemplate.h"

#include "content/level/DecorArt.h"
#include "content/models/MoneyModels.h"
#include "content/models/furniture/CheckoutModel.h"
#include "content/screens/CheckoutScreens.h"
#include "content/templates/CashierTemplates.h"
#include "content/templates/PlaceableTemplate.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/BackgroundPaint.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/core/ItemSO.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierNPC.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/TillScreen.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

using namespace counter;

/// From the counter's own space to the table's.
constexpr Vec3 kCounterTurn{0, 270, 0};
// Both are on the floor in the counter's space, on opposite sides of it.
constexpr Vec3 kCashierSpot{0, 0, -0.76f}, kCustomerSpot{0.05f, 0, 0.74f};
constexpr Vec3 kEye{0.05f, 1.62f, -1.08f};
constexpr int kQueueSlots = 14;
/// Seen from the eye, the back row shows through the gaps of the front one.
constexpr Vec2 kBeltSpots[] = {{0.34f, -0.14f}, {0.56f, -0.14f}, {0.31f, 0.19f},
                               {0.6f, 0.19f},   {0.78f, -0.14f}, {0.88f, 0.19f}};
/// Each holds the largest package, turned sideways. The one beside the monitor fills last.
constexpr Vec2 kWellSpots[] = {{-0.77f, -0.26f}, {-0.96f, 0},     {-0.96f, -0.26f},
                               {-0.96f, 0.26f},  {-0.77f, 0.26f}, {-0.77f, 0}};
/// The counter with standing room on both sides.
constexpr Bounds kRoom{{-kHalfLength, 0, -1.2f}, {kHalfLength, 1.4f, 1.1f}};

// The same turn as the Counter child has, as a matrix for bounds and meshes that aren't under that
// child.
Mat4 CounterPose() {
    return glm::mat4_cast(Euler(kCounterTurn));
}

// The counter, its panels and a disc of radius 0.3 on each standing spot, so that a player placing
// the table sees the room it needs. The discs lie 0.01 above the floor to keep from flickering
// against it.
std::vector<IconPart> GhostParts() {
    static const MeshPtr standingRoom =
        MeshBuilder().Disc(kCashierSpot + kUp * 0.01f, 0.3f, 16).Disc(kCustomerSpot + kUp * 0.01f, 0.3f, 16).Build();
    std::vector<IconPart> parts;
    for (const MeshPtr& mesh : {CheckoutMesh().near, CheckoutPanelsMesh(), standingRoom})
        parts.push_back({mesh, nullptr, CounterPose()});
    return parts;
}

// Describes the table to MakePlaceable with its standing room included, while the colliders and
// the shadow added afterwards cover the counter alone.
void BuildBody(CashierTable& table, const ItemSO& item, GameObject& counter) {
    GameObject& object = *table.gameObject;
    AddModel(counter, CheckoutMesh());
    // The store's decoration owns this material and the panels share it, so the store's decoration
    // manager has to exist before a table is built.
    const MaterialPtr& panels = Refs().storeProperties->storeDecorationManager->cashierTableDecoration->material;
    counter.AddChild("Panels").Add<MeshRenderer>(CheckoutPanelsMesh(), panels);
    MakePlaceable(table, item, kRoom.Transformed(CounterPose()), GhostParts(), Solid::OwnColliders);
    table.canBurn = table.destroyable = false;
    // The counter is centred on the origin, but kRoom is not: it reaches 1.2 behind and 1.1 in
    // front, which puts its middle 0.05 off.
    table.footing->transform->SetLocalPosition({});
    // Sizes are in the table's axes here, where the counter's depth runs along X and its length
    // along Z.
    table.footing->Get<ContactShadow>()->size = 2.f * Vec2(kHalfDepth, kHalfLength);

    // Half the height as the centre stands the box on the floor, with its upper face at kTop.
    object.Add<BoxCollider>(Vec3(2 * kHalfDepth, kTop, 2 * kHalfLength), kUp * (kTop / 2));
    // The box isn't under the turned counter, so the turn is applied by hand: the position is
    // rotated, and the screen's width goes on Z instead of X.
    object.Add<BoxCollider>(Vec3(0.2f, 0.5f, kScreenSize.x), Euler(kCounterTurn) * (kMonitor - kUp * 0.08f));
    // Touches nothing, but keeps other furniture off the two spots.
    GameObject& keepClear = table.footing->AddChild("KeepClear", {}, kCounterTurn);
    keepClear.SetLayer(layer::kNoCollision);
    // Cashier and customers stand inside this box, so it must not take the floor beneath them out
    // of their walkable area.
    keepClear.Add<NavMeshIgnore>();
    // One unit high around 0.55, so it spans 0.05 to 1.05 and stays clear of the floor. Its depth
    // is that of kRoom, 2.3.
    keepClear.Add<BoxCollider>(Vec3(0.9f, 1, kRoom.Size().z), Flat(kRoom.Center()) + kUp * 0.55f);
}

void MarkSpots(CashierTable& table, GameObject& counter) {
    table.playerPos = counter.AddChild("CashierSpot", kCashierSpot).transform;
    // All fourteen slots start on the customer's spot and coincide until something moves them
    // apart.
    for (int slot = 0; slot < kQueueSlots; ++slot) {
        table.queuePos.push_back(counter.AddChild("QueueSlot", kCustomerSpot, {0, 90, 0}).transform);
    }
    for (const Vec2& spot : kBeltSpots) {
        // The size is read before the push, so the names run from ItemSlot0 to ItemSlot5.
        const std::string name = fmt::format("ItemSlot{}", table.itemPos.size());
        table.itemPos.push_back(counter.AddChild(name, {spot.x, kBeltTop, spot.y}).transform);
    }
    // Added in the order of the array, which is the order in which the well fills.
    for (const Vec2& spot : kWellSpots) {
        table.itemPosDone.push_back(counter.AddChild("Scanned", {spot.x, kTop, spot.y}, {0, 100, 0}).transform);
    }
    // The offset is turned along with the reader, so the card's slot stays at the same place on it
    // if kCardReaderTurn changes.
    table.cardPos =
        counter.AddChild("CardSlot", kCardReader + Euler(kCardReaderTurn) * Vec3(0, -0.005f, -0.105f), kCardReaderTurn)
            .transform;

    table.cashierCam = counter.AddChild("CheckoutCamera", kEye, {17, 0, 0});
    // Off from the start, so that it doesn't take the view with its priority of 1 until the
    // checkout is in use.
    table.cashierCam->SetActive(false);
    table.cashierCam->Add<Camera>().priority = 1;
}

// Works on the counter object itself and keeps the screen it is given, which therefore has to be
// built before the tray.
ChangeTray& BuildTray(GameObject& counter, TillScreen& screen) {
    auto& tray = counter.Add<ChangeTray>();
    tray.screen = screen;
    tray.cashSpawnPos = counter.AddChild("Drawer", kDrawer + Vec3(0.2f, 0.16f, -0.15f)).transform;
    tray.cashDisplacePos = counter.AddChild("Dish", kDish).transform;
    // The table's own outline would take the money in.
    tray.cashSpawnPos->gameObject->Add<Outline>().SetEnabled(false);
    Scene::Get<ExpectedTextures>().Add(MoneyMaterial()->texture);
    for (int i = 0; i < std::ssize(kDenominations); ++i) {
        // The index is captured by value, as the loop is long over when a piece of money is built.
        // The same index picks the value and the mesh, so the two lists have to stay in step.
        const auto build = [i](GameObject& money) {
            money.name = "Change";
            // The face is modelled upright; a quarter turn back lays it flat with its front
            // upwards.
            money.AddChild("Face", {}, {-90, 0, 0}).Add<MeshRenderer>(MoneyMesh(i), MoneyMaterial());
        };
        tray.denominations.push_back({kDenominations[i], build});
    }
    return tray;
}

}  // namespace

void FurnishCashierTable(ItemSO& item) {
    item.itemIcon = MeshIcon([] {
        // The icon shows the first of the panel textures, not the store's current decoration, so
        // it looks the same whatever the player has chosen.
        return std::vector<IconPart>{{CheckoutMesh().near},
                                     {CheckoutPanelsMesh(), MakeMaterial({.texture = CheckoutTextures().front()})}};
    });
    item.itemTemplate = [&item](GameObject& object) {
        auto& table = object.Add<CashierTable>();
        GameObject& counter = object.AddChild("Counter", {}, kCounterTurn);
        // Has to come before the fittings, which are hung on the footing that this step moves to
        // the origin.
        BuildBody(table, item, counter);
        MarkSpots(table, counter);
        GameObject& fittings = table.footing->AddChild("Fittings", {}, kCounterTurn);
        table.screen = BuildTillScreen(fittings.AddChild("Screen", kMonitor, kMonitorTurn), kScreenSize);
        table.tray = BuildTray(counter, *table.screen);
        // Stands 0.08 further forward than the spot marked for the player.
        table.cashierNPC = BuildCashier(counter.AddChild("Cashier", kCashierSpot + kForward * 0.08f), table);
    };
}

}  // namespace sl
