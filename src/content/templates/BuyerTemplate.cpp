/*
 * Assembles a buyer's visit under one object: a Shipper at the root, with the driver, an easel
 * showing the order, and the van as children. After that, timers and the Shipper's events run it.
 * The van drives in, the driver and easel pop up when it has parked, and `leaving` sends the van
 * off and shrinks the other two. All three move to the scene root as they leave, so their exits do
 * not depend on the buyer still being there.
 */
#include "content/templates/BuyerTemplate.h"

#include "content/level/Layout.h"
#include "content/level/Palette.h"
#include "content/models/kit/MeshBuilder.h"
#include "content/models/people/Person.h"
#include "content/models/people/PersonClips.h"
#include "content/screens/kit/Boxes.h"
#include "content/templates/BuyersVan.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/Layers.h"
#include "game/world/Shipper.h"

namespace sl {
namespace {

using namespace ui;

constexpr Vec2 kBoardUnits{760, 720};
constexpr float kMetresPerUnit = 0.0017f;
// 1.292 by 1.224 metres. The wooden board and its collider take their size from this, so they
// follow the canvas if its units or scale change.
constexpr Vec2 kBoard = kBoardUnits * kMetresPerUnit;
constexpr float kBoardHeight = 1.45f;
constexpr Vec3 kBoardPlace{1.15f, 0, -0.5f};
constexpr float kUnloadSeconds = 0.4f;

MeshPtr EaselMesh() {
    MeshBuilder m;
    // The board is a little larger than the canvas, to leave a wooden rim, and its centre lies
    // 0.03 behind the canvas so the sheet stays in front.
    m.Paint(palette::kWood).BevelBox({0, kBoardHeight, -0.03f}, {kBoard + 0.08f, 0.05f}, 0.015f).Mirror([&] {
        m.Tube({0.55f, 0, 0}, {0.42f, kBoardHeight + 0.75f, -0.09f}, 0.028f);
        m.Tube({0.55f, 0, -0.6f}, {0.43f, kBoardHeight + 0.5f, -0.1f}, 0.024f);
    });
    return m.Box({0, 0.4f, -0.03f}, {1.04f, 0.05f, 0.03f}).ShadeByHeight(0, 0.8f).Build();
}

// Builds one line of the order and stores its widgets in the ShipmentOrder. The icon, name and
// amount start empty, to be filled in through those pointers.
void OrderLine(GameObject& object) {
    object.name = "Line";
    object.Add<Rect>(Wide().Height(144));
    auto& line = object.Add<ShipmentOrder>();
    const auto row = Row(Patch(object, "Card", theme::kCard, Fill()), {.padding = {20, 8}});
    line.productIcon = Picture(row, "Icon", {}, Sized(124, 124));
    line.productName = Label(row, "Name", {}, theme::kHeading.Sized(44, 28).Left().Wrapped(), Grow().Height(128));
    line.productAmount = Label(row, "Amount", {}, theme::kTitle.Sized(80).Colored(theme::kBrandText), Width(170));
    const auto tick = Patch(object, "Served", theme::kBrand.WithAlpha(0.78f), Fill());
    Symbol(tick, "Tick", Icon::CheckCircle, kWhite, At(Anchor::Center).Size(112));
    // The tick is a child of this patch, so switching one object shows the tint and the tick
    // together. It starts hidden, as nothing has been delivered yet.
    line.completeOrder = tick->gameObject;
    line.completeOrder->SetActive(false);
}

void AddBoard(GameObject& easel, Shipper& buyer) {
    // Built on the first visit and shared by every later easel.
    static const MeshPtr mesh = EaselMesh();
    easel.Add<MeshRenderer>(mesh);
    GameObject& face = easel.AddChild("Face", kUp * kBoardHeight);
    // Uses the same units and scale as kBoard, which keeps the sheet aligned with the wood.
    face.Add<Canvas>(WorldSpace{.size = kBoardUnits, .metresPerUnit = kMetresPerUnit, .drawDistance = 35});
    const auto sheet = Column(Patch(face, "Sheet", theme::kInk, Fill(), 12), {.gap = 12, .padding = 24});
    const auto heading = Row(sheet, "Heading", Wide().Height(84));
    Symbol(heading, "Van", Icon::Truck, theme::kGold, Sized(72, 72));
    Label(heading, "Title", "shipment.order", theme::kPlateTitle);
    // The column stays empty here. The Shipper gets it as the parent for its lines, and OrderLine
    // as their template.
    buyer.orderParentTf = Column(sheet, "Lines", Wide().Grow(), {.gap = 12});
    const auto total = Row(sheet, "Total", Wide().Height(96), {.padding = {16, 0}});
    Label(total, "Pays", "shipment.pays", theme::kPlateHeading.Sized(48).Left(), Grow());
    buyer.valueText = Label(total, "Value", {}, theme::kPlateTitle.Sized(80).Colored(theme::kGreen));
}

// Returns to idle once the clip has finished, so a gesture needs no further call to end it.
void Gesture(Animator& person, const Clip& clip) {
    person.Play(clip, {person, [&person] { person.Play(clips::Idle()); }});
}

/// Pops `part` up once the van has parked, and shrinks it away when the buyer leaves.
void RideAlong(GameObject& part, Shipper& buyer) {
    // Read before the part is shrunk, because this is the size it has to grow back to.
    const Vec3 whole = part.transform->LocalScale();
    part.transform->SetLocalScale(whole * 0.1f);
    part.SetActive(false);
    CallAfter(part, kVanArrivalSeconds, [&part] { part.SetActive(true); });
    // Waits as long as the activation above, so the part starts growing when it appears and is
    // full size after 3.2 + 0.4 = 3.6 seconds.
    TweenScale(*part.transform, whole, kUnloadSeconds).SetEase(ease::OutBack).Delay(kVanArrivalSeconds);
    buyer.leaving.Subscribe(buyer, [&part] {
        // Moved out from under the buyer first, or the part would vanish with it before the
        // shrinking had finished.
        part.SetParent(Scene::Current().Root());
        TweenScale(*part.transform, {}, kUnloadSeconds).SetEase(ease::InBack).OnComplete({part, [&part] {
                                                                                              Destroy(part);
                                                                                          }});
    });
}

}  // namespace

// Goes through the same BuyersVan and DriverLook as the real visit. If the two differed, the work
// done here would not be the work needed later.
void PrepareBuyer() {
    BuyersVan();
    PrepareBody(DriverLook());
}

void BuyerTemplate(GameObject& object) {
    object.name = "Buyer";
    object.transform->SetLocalPosition(layout::kBuyerSpot.position);
    object.SetLayer(layer::kInteractable);
    auto& buyer = object.Add<Shipper>();
    // Each order line is made by this function, so changes to its layout belong there.
    buyer.orderTemplate = OrderLine;
    buyer.outline = object.Add<Outline>();
    buyer.outline->SetEnabled(false);

    // Only the driver gets the spot's yaw. The root is given just a position, which lets the
    // offsets below be plain differences between world positions.
    GameObject& driver = object.AddChild("Driver", {}, {0, layout::kBuyerSpot.yaw, 0});
    Animator& person = AddPerson(driver, DriverLook());
    // The wave starts as the driver appears, since both wait for the van's arrival time.
    CallAfter(person, kVanArrivalSeconds, [&person] { Gesture(person, clips::Wave()); });
    buyer.received.Subscribe(person, [&person] { Gesture(person, clips::Thank()); });
    GameObject& easel = object.AddChild("Board", kBoardPlace);
    AddBoard(easel, buyer);
    // The van is not in this list because it has an entrance and exit of its own.
    for (GameObject* part : {&driver, &easel}) RideAlong(*part, buyer);

    GameObject& van = object.AddChild("Van");
    DriveVanIn(van);
    buyer.leaving.Subscribe(buyer, [&van] { DriveVanOff(van); });
    // The bay's centre is a world position, while children and colliders are placed relative to
    // the buyer.
    const Vec3 bay = layout::kLoadingBay.Center() - layout::kBuyerSpot.position, size = BuyersVan().size;
    // The van parks along x with its nose towards smaller x, so this point is 0.3 inside its rear
    // end, 1.2 above the ground.
    buyer.pos = object.AddChild("Hold", bay + Vec3{size.z / 2 - 0.3f, 1.2f, 0}).transform;

    // A carton may be aimed at any of the three.
    object.Add<BoxCollider>(Vec3{0.7f, 1.8f, 0.5f}, kUp * 0.9f);
    // Centred at half its height of 2.1, so it reaches down to the ground and covers the legs as
    // well as the board.
    object.Add<BoxCollider>(Vec3{kBoard.x, 2.1f, 0.5f}, kBoardPlace + Vec3{0, 1.05f, -0.22f});
    // Length and width trade places because the van stands along x in the bay. The box belongs to
    // the buyer, not to the moving van, which gets its own when it drives off.
    object.Add<BoxCollider>(Vec3{size.z, size.y, size.x}, bay + kUp * (size.y / 2));
    object.Add<NavMeshObstacle>();
}

}  // namespace sl
