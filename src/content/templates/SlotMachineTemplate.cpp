/*
 * Builds the slot machine, both as a catalog item and as the prize inside a glass case.
 * BuildSlotMachine sets the odds and costs, then adds the moving parts and the screen, whose texts
 * it hands to the SlotMachineCustomer. When that component reports a play, SlotReels turns the
 * result into lever and reel movement; it does not decide the result. BuildGlassCase runs the
 * item's template for its prize, so FurnishSlotMachine must have been called on that item first.
 */
#include "content/templates/SlotMachineTemplate.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/level/Layout.h"
#include "content/models/furniture/SlotMachineModel.h"
#include "content/screens/kit/Boxes.h"
#include "content/templates/PlaceableTemplate.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/core/ItemSO.h"
#include "game/core/Layers.h"
#include "game/customers/SlotMachineCustomer.h"
#include "game/hud/effects/Entrances.h"
#include "game/world/GlassBox.h"

namespace sl {

using namespace slots;
using namespace ui;

namespace {

constexpr float kSymbolAngle = 360.f / kSymbols;
constexpr Vec3 kPlayerSpot{0, 0, 0.68f};
constexpr float kDetailDistance = 12;

/// Acts a play out in time with the customer's clip: the lever comes down, and the reels stop one after another.
class SlotReels final : public Component {
public:
    Ref<Transform> lever;
    std::vector<Ref<Transform>> reels;

    // Lays out the whole show at once through delays. The lever goes down from 0.8 to 1.1 seconds,
    // stays down until 1.4 and is back at 1.7. All reels start at 1.1; the first stops at 2.1 and
    // each further one 0.35 later.
    void Spin(bool won) {
        TweenLocalRotate(*lever, Euler(kPullAngle, 0, 0), kPullSeconds).Delay(kPullAt);
        // The delay counts two pulls: one for the way down and one for holding the lever there.
        TweenLocalRotate(*lever, {}, kPullSeconds).Delay(kPullAt + 2 * kPullSeconds).SetEase(ease::OutBack);
        // A loss is a near miss: the last reel is the one that lets the player down.
        const int symbol = rng.Range(0, kSymbols), last = won ? symbol : (symbol + rng.Range(1, kSymbols)) % kSymbols;
        for (int i = 0; i < kReels; ++i) {
            const int target = i + 1 == kReels ? last : symbol;
            // Starts at the symbol left by the last play and adds whole turns, three for the first
            // reel and one more for each after it. From symbol 4 to symbol 1, the first reel turns
            // 1080 degrees less three symbols. Whole turns do not show, so storing the symbol
            // alone is enough for the next start.
            const float from = std::exchange(shown[i], target) * kSymbolAngle,
                        to = target * kSymbolAngle + 360 * (3 + i);
            Transform& reel = *reels[i];
            const auto turn = [&reel, from, to](float t) { reel.SetLocalRotation(Euler(Lerp(from, to, t), 0, 0)); };
            // Begins when the lever reaches the bottom. The later reels run longer rather than
            // start later.
            Tween(reel, Property::Rotation, kFirstStopSeconds + i * kStopGap, turn).Delay(kPullAt + kPullSeconds);
        }
    }

private:
    static constexpr float kPullAngle = 85, kPullAt = 0.8f, kPullSeconds = 0.3f;
    static constexpr float kFirstStopSeconds = 1, kStopGap = 0.35f;

    std::array<int, kReels> shown{};
    Rng rng;
};

Vec3 ReelPosition(int index) {
    // Offsets are +1, 0 and -1 pitch, so the row is centred on the axle only with three reels.
    // Index 0 lies at +x, which is on the left for a player who faces the machine, so the reels
    // stop from left to right.
    return kReelAxle + kRight * (kReelPitch * (1 - index));
}

// The still picture of the machine, for the icon and for placing. It uses the same pivots as
// AddMovingParts; a part moved in one must be moved in the other.
std::vector<IconPart> MachineParts() {
    const auto at = [](Vec3 position) { return glm::translate(Mat4(1), position); };
    std::vector<IconPart> parts{{SlotMachineMesh().near}, {SlotLeverMesh(), nullptr, at(kLeverPivot)}};
    for (int i = 0; i < kReels; ++i) parts.push_back({SlotReelMesh(), SlotReelMaterial(), at(ReelPosition(i))});
    return parts;
}

void AddMovingParts(GameObject& object, SlotMachineCustomer& machine) {
    auto& show = object.Add<SlotReels>();
    GameObject& lever = object.AddChild("Lever", kLeverPivot);
    lever.Add<MeshRenderer>(SlotLeverMesh()).drawDistance = kDetailDistance;
    show.lever = lever.transform;
    for (int i = 0; i < kReels; ++i) {
        GameObject& reel = object.AddChild("Reel", ReelPosition(i));
        reel.Add<MeshRenderer>(SlotReelMesh(), SlotReelMaterial());
        show.reels.push_back(reel.transform);
    }
    // Spin uses the lever and kReels reels without checking them, so it is subscribed once they
    // are all set.
    machine.played.Subscribe(show, &SlotReels::Spin);
}

// Returns the amount, which starts out empty and is left for the machine to fill in; the caption
// is fixed here.
Ref<Text> AddReading(Node screen, std::string name, const LocalizedString& caption, Color color) {
    auto row = Row(screen, std::move(name), Wide().Height(84), {.padding = {20, 0}});
    Label(row, "Caption", caption, theme::kPlateCaption.Sized(40).Left(), Width(230));
    return Label(row, "Amount", {}, theme::kPlateTitle.Sized(64, 20).Colored(color).Right(), Width(274));
}

void AddScreen(GameObject& object, SlotMachineCustomer& machine) {
    GameObject& canvas = object.AddChild("Screen", kScreenCenter);
    canvas.Add<Canvas>(WorldSpace{.size = kScreenSize * 1000.f, .drawDistance = kDetailDistance});
    auto readings = Column(canvas, "Readings", Fill(8), {.gap = 0, .align = Anchor::Top});
    machine.minimumCostText = AddReading(readings, "Cost", "slots.cost", theme::kCyan);
    machine.moneyText = AddReading(readings, "Box", "slots.box", theme::kGold);

    // The change and the warning share this strip, and the warning starts out inactive so that it
    // does not cover the change.
    const RectPlace strip = At(Anchor::Bottom, {0, 12}).Size(536, 84);
    auto change = Patch(canvas, "Change", theme::kSlate, strip, 16);
    machine.moneyUpdateText = Label(change, "Amount", {}, theme::kPlateTitle, Fill({16, 0}));

    auto warning = Row(Patch(canvas, "Warning", theme::kDanger, strip, 16), {.padding = {16, 0}});
    warning->SetActive(false);
    machine.notEnoughWarning = warning->Add<UIShowUp>();
    Label(warning, "Caption", "slots.needs", theme::kPlateLabel.Sized(40, 24).Left(), Width(270));
    // The widths of 270 and 218 and the padding of 16 on both sides take 520 of the strip's 536.
    machine.minimumMoneyText = Label(warning, "Amount", {}, theme::kPlateTitle.Sized(56, 20).Right(), Width(218));
}

void BuildSlotMachine(GameObject& object, const ItemSO& item) {
    auto& machine = object.Add<SlotMachineCustomer>();
    AddModel(object, SlotMachineMesh());
    MakePlaceable(machine, item, kExtent, MachineParts());
    machine.tapRequired = false;
    // On average it pays back 87 cents of each dollar.
    machine.winChance = 0.29f;
    // The 87 cents rest on an average multiplier of 3, midway between these bounds: 0.29 * 3 =
    // 0.87. Changing a bound changes the payback unless winChance is changed with it.
    machine.minWinMultiplier = 2;
    machine.maxWinMultiplier = 4;
    machine.maxUseDeposit = 3;
    machine.cost = 5;

    // Stands in front of the machine, turned by 180 degrees to face it.
    machine.interactionPos = object.AddChild("PlayerSpot", kPlayerSpot, {0, 180, 0}).transform;
    // Turned aside, so that the screen shows to the left of the keypad.
    machine.interactionCamera = object.AddChild("CloseUp", {0, 1.7f, 1.9f}, {6, 215, 0});
    machine.interactionCamera->SetActive(false);
    machine.interactionCamera->Add<Camera>().priority = kCloseUpPriority;
    AddMovingParts(object, machine);
    AddScreen(object, machine);
}

void AddCaseSign(GameObject& object) {
    GameObject& canvas = object.AddChild("Sign", kCaseSign);
    // At 0.002 metres to the unit, the sign measures 1.08 by 0.34 metres.
    canvas.Add<Canvas>(WorldSpace{.size = {540, 170}, .metresPerUnit = 0.002f, .drawDistance = 25});
    auto lines = Column(canvas, "Lines", Fill(), {.gap = 0});
    Label(lines, "Offer", "slots.free", theme::kPlateTitle.Sized(60, 28).Colored(theme::kGold), Wide().Height(84));
    auto terms = Row(lines, "Terms", Wide().Height(60), {.gap = 12});
    // Takes the level from GlassBox itself, so that the sign cannot name another one than the
    // constant there.
    Symbol(terms, "Icon", Icon::Ad);
    Label(terms, "Text", LocalizedString("slots.terms").With(GlassBox::kRequiredLevel),
          theme::kPlateLabel.Sized(36, 24));
}

}  // namespace

void FurnishSlotMachine(ItemSO& item) {
    item.itemIcon = MeshIcon(MachineParts);
    // Holds the item by reference, so the entry must stay where it is for as long as its template
    // can be run.
    item.itemTemplate = [&item](GameObject& object) { BuildSlotMachine(object, item); };
}

void BuildGlassCase(GameObject& root, const ItemSO& slotMachine) {
    GameObject& object = root.AddChild("GlassCase", layout::kGlassCase.position, kUp * layout::kGlassCase.yaw);
    const Vec3 size = kCaseExtent.Size();
    object.SetLayer(layer::kInteractable);
    object.Add<BoxCollider>(size, kCaseExtent.Center());
    object.Add<NavMeshObstacle>();
    object.Add<ContactShadow>(Vec2(size.x, size.z), ContactShadow::Shape::Box);
    object.Add<MeshRenderer>(ShowCaseMesh());
    object.AddChild("Glass").Add<MeshRenderer>(ShowCaseGlassMesh(), GlassMaterial());
    AddCaseSign(object);

    auto& glassBox = object.Add<GlassBox>();
    glassBox.outline = object.Add<Outline>();
    glassBox.outline->SetEnabled(false);
    GameObject& prize = object.AddChild("Prize", kUp * kCaseFloor);
    // Makes a complete working machine on the prize object. It has to come before the lookup
    // below, since the template is what adds the component found there.
    slotMachine.itemTemplate(prize);
    glassBox.slotMachineCustomer = prize.Get<Pickable>();
    // Clears both flags on this one machine; those built from the catalog keep theirs.
    glassBox.slotMachineCustomer->canSave = glassBox.slotMachineCustomer->canBurn = false;
}

}  // namespace sl
