/*
 * Builds the staff: a cashier for each checkout table and two applicants, one hired for cash and
 * one for watching an ad. Both kinds get their figure from AddStaff, which pairs a rig with a
 * wardrobe holding one body builder for each uniform, and their floating plate from AddTag.
 * BuildCashierHiring gathers the applicants under a manager, prepares the bodies in advance and
 * has the manager refresh its people when the store's uniform changes. It reads the store from the
 * scene references, so that has to be filled in first.
 */
#include "content/templates/CashierTemplates.h"

#include "content/level/Layout.h"
#include "content/models/people/Person.h"
#include "content/screens/kit/Boxes.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/ui/Canvas.h"
#include "game/core/Layers.h"
#include "game/core/Money.h"
#include "game/customers/CashierHiring.h"
#include "game/customers/CashierNPC.h"
#include "game/customers/CashierTable.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

using namespace ui;

constexpr float kStaffScale = 0.95f;

// Pairs of look pack and variant, as CustomerLook takes them. Both numbers have to exist there.
constexpr std::pair<int, int> kStaff[] = {{1, 5}, {0, 0}, {0, 3}, {1, 2}, {2, 1}, {2, 9}};

/// Different people, by any number.
const PersonLook& StaffLook(size_t number) {
    // Wraps round, so any number is valid: with six entries, number 7 gives entry 1.
    const auto [pack, variant] = kStaff[number % std::size(kStaff)];
    return CustomerLook(pack, variant);
}

// The builders capture the rig and the look by reference, so the look passed in has to outlive the
// wardrobe. Nothing is sculpted here; a body is made when its builder is called.
Wardrobe& AddStaff(GameObject& parent, const PersonLook& look) {
    GameObject& object = parent.AddChild("Staff");
    object.transform->SetLocalScale(kStaffScale);
    Animator& rig = AddRig(object);
    auto& wardrobe = object.Add<Wardrobe>();
    for (int uniform = 0; uniform < kUniforms; ++uniform) {
        // The position in visuals is the uniform's number, so the builders must be added in order
        // and without gaps.
        wardrobe.visuals.push_back(
            [&rig, &look, uniform](GameObject& body) { AddBody(body, rig, InUniform(look, uniform)); });
    }
    return wardrobe;
}

/// A plate that floats over someone's head.
Ref<GameObject> AddTag(GameObject& person, Color color) {
    GameObject& canvas = person.AddChild("Tag", kUp * 2.f);
    // 400 units at 0.0028 metres each make the canvas 1.12 metres wide.
    canvas.Add<Canvas>(WorldSpace{.size = {400, 0}, .metresPerUnit = 0.0028f, .billboard = true});
    return Patch(canvas, "Plate", color, At(Anchor::Bottom))->gameObject;
}

// Reads the applicant's wardrobe, kind, working time and price once, while building, so these must
// be set before the call. A later change to them doesn't reach the plate.
void AddOffer(const CashierNPCEnabler& applicant) {
    auto plate = Column(AddTag(*applicant.wardrobe->gameObject, theme::kCard), {.gap = 6, .padding = {20, 14}});
    Label(plate, "Title", "cashier.hireMe", theme::kHeading);
    // Whole minutes, rounded down: 150 seconds show as 2.
    Label(plate, "Shift", "cashier.shift", theme::kCaption)->SetArguments(int(applicant.WorkSeconds() / 60));
    auto price = Row(Patch(plate, "Price", applicant.isAds ? theme::kEnergy : theme::kBrand, Fit()),
                     {.gap = 8, .padding = {20, 4}});
    Symbol(price, "Icon", applicant.isAds ? Icon::Ad : Icon::Cash);
    Label(price, "Amount", applicant.isAds ? LocalizedString("cashier.watchAd") : Plain(MoneyText(applicant.cashCost)),
          theme::kPlateLabel);
}

CashierNPCEnabler& BuildApplicant(GameObject& parent, StoreProperties& store, bool isAds) {
    // The flag serves as an index: false takes spot 0, for cash, and true takes spot 1, for the
    // ad. StaffLook below is indexed the same way, so the two applicants are different people.
    const layout::Spot& spot = layout::kWouldBeCashiers[isAds];
    GameObject& object = parent.AddChild(isAds ? "CashierForAd" : "CashierForCash", spot.position, {0, spot.yaw, 0});
    object.SetActive(false);
    object.SetLayer(layer::kInteractable);
    object.Add<CapsuleCollider>(0.32f, 1.8f, kUp * 0.9f);
    object.Add<Bystander>();
    auto& applicant = object.Add<CashierNPCEnabler>();
    applicant.isAds = isAds;
    applicant.store = store;
    applicant.outline = object.Add<Outline>();
    applicant.outline->SetEnabled(false);
    applicant.wardrobe = AddStaff(object, StaffLook(isAds));
    applicant.animator = applicant.wardrobe->gameObject->Get<Animator>();
    applicant.anims = clips::Fidgets();
    // Gives the wave three places in the list next to the fidgets, instead of one.
    applicant.anims.insert(applicant.anims.end(), 3, &clips::Wave());
    // Comes last because the offer hangs on the wardrobe's figure and depends on the kind of
    // applicant.
    AddOffer(applicant);
    return applicant;
}

}  // namespace

CashierNPC& BuildCashier(GameObject& object, CashierTable& table) {
    object.SetActive(false);
    object.Add<Outline>().SetEnabled(false);
    auto& cashier = object.Add<CashierNPC>();
    cashier.cashierTable = table;
    // The number of tables the store lists at this moment picks the person, so tables built at
    // different counts get different faces until the six run out.
    cashier.wardrobe = AddStaff(object, StaffLook(Refs().storeProperties->cashierTables.size()));
    GameObject& figure = *cashier.wardrobe->gameObject;
    // The figure is switched off separately from the object around it, so activating the object
    // alone doesn't show anyone.
    figure.SetActive(false);
    figure.Add<Bystander>();
    cashier.animator = figure.Get<Animator>();
    cashier.idleAnim = &clips::Idle();
    cashier.scanAnim = &clips::Scan();
    cashier.handMoneyAnim = &clips::TakePayment();

    auto timer = Row(AddTag(figure, theme::kPlate), {.gap = 6, .padding = {16, 4}});
    Symbol(timer, "Icon", Icon::Timer, theme::kGold, Sized(36, 36));
    cashier.headText = Label(timer, "Seconds", {}, theme::kPlateLabel);
    return cashier;
}

void BuildCashierHiring(GameObject& root, SceneReferences& refs) {
    StoreProperties& store = *refs.storeProperties;
    GameObject& object = root.AddChild("CashierHiring");
    auto& manager = object.Add<CashierHiringManager>();
    manager.store = store;
    // The cash applicant goes into the list first and the ad applicant second.
    for (const bool isAds : {false, true}) manager.hiringList.push_back(BuildApplicant(object, store, isAds));
    // Sculpted behind the loading screen, and not in the frame in which a uniform is first put on.
    for (size_t number = 0; number < std::size(kStaff); ++number) {
        for (int uniform = 0; uniform < kUniforms; ++uniform) PrepareBody(InUniform(StaffLook(number), uniform));
    }
    // Needs the decoration manager and its uniform decoration to exist already, since both are
    // followed right here.
    store.storeDecorationManager->uniformDecoration->uniformChanged.Subscribe(manager,
                                                                              &CashierHiringManager::UpdateSkin);
}

}  // namespace sl
