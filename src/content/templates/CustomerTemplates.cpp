/*
 * Builds the customers and registers them with the game manager. Each look pack yields two
 * templates, one for people who buy products and one for people who play machines; both share the
 * body, props, speech bubble and common states and differ in the states added after that. States
 * are created from the last to the first, because each is handed the one that follows it. Looks
 * and clips are prepared during loading, while the skin is a template of its own that the customer
 * carries.
 */
#include "content/templates/CustomerTemplates.h"

#include "content/level/Layout.h"
#include "content/models/MoneyModels.h"
#include "content/models/people/Person.h"
#include "content/models/people/PersonProps.h"
#include "content/screens/kit/Boxes.h"
#include "content/templates/FireTemplate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/MoneyReceiveMethod.h"
#include "game/customers/states/CheckoutStates.h"
#include "game/customers/states/MachineStates.h"
#include "game/customers/states/ShoppingStates.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/world/Interactable.h"

namespace sl {
namespace {

/// Where a bag's handles grow thinner than a pixel.
constexpr float kBagDetailDistance = 8;

// The id goes both to the skin and to the spawner's list, so it has one source here.
struct Pack {
    const char* id;
    uint32_t bagColor;
};
// The position is the pack number that CustomerLook takes. If kLookPacks grows and no entry is
// added, this still compiles, with a null id for the new pack.
constexpr Pack kPacks[kLookPacks] = {
    {"town", 0xE2B67C}, {"campus", 0xFF9F8A}, {"office", 0xFFF1D6}, {"seniors", 0x8FD6B4}};

void AddCigaretteSmoke(Animator& rig) {
    const ParticleStyle breath{.shape = ParticleShape::Puff,
                               .lifetime = 2.2f,
                               .velocity = {0, 0.3f, 0.45f},
                               .scatter = 0.12f,
                               .acceleration = {0, 0.22f, 0},
                               .drag = 0.7f,
                               .startSize = 0.08f,
                               .endSize = 0.45f,
                               .startColor = Color::Hex(0x9AA0A8, 0.7f),
                               .endColor = Color::Hex(0xC9CDD2, 0)};
    auto& smoke = rig.gameObject->AddChild("Smoke", {0, 1.52f, 0.2f}).Add<ParticleEmitter>(breath, false);
    // The smoke is tied to a mark in the animation, so the breath stays in time with the gesture
    // if the clip's timing changes.
    rig.On(clips::kPuff, {smoke, [&smoke] { smoke.Burst(4); }});
}

// One rig serves all the variants of a pack. Bag, hand and smoke hang on the rig, so they don't
// depend on which variant is worn.
void BuildSkin(GameObject& object, int pack) {
    object.name = "Skin";
    auto& skin = object.Add<CustomerSkin>();
    Animator& rig = AddRig(object);
    AddCigaretteSmoke(rig);
    skin.skinPackID = kPacks[pack].id;
    skin.animator = rig;
    skin.bag = AddBagSocket(rig);
    skin.handSocket = AddHandSocket(rig);
    // The card and cash, and a unit on its way to the bag.
    skin.handSocket->gameObject->ReserveChildren(2);
    for (int variant = 0; variant < kLooksPerPack; ++variant) {
        // Rig and look are captured by reference, so both must outlive the builders. The position
        // in variants is the variant's number.
        skin.variants.push_back([&rig, &look = CustomerLook(pack, variant)](GameObject& body) {
            AddBody(body, rig, look);
            // The scale goes on the body that is passed in and leaves the rig's own object as it
            // is.
            body.transform->SetLocalScale(look.Scale());
        });
    }
}

/// Stands up out of the fist, with its face to the cashier.
template <class Method>
GameObject& BuildTender(NPC& npc, std::string name, const MeshPtr& mesh, const MaterialPtr& material = nullptr) {
    GameObject& tender = npc.paymentMethodParent->gameObject->AddChild(std::move(name), {0, -0.02f, 0.1f}, {0, 0, 180});
    tender.SetActive(false);
    tender.SetLayer(layer::kCustomerNPC);
    tender.Add<MeshRenderer>(mesh, material);
    // Far larger than it looks, for a thumb to hit.
    tender.Add<SphereCollider>(0.2f);
    auto& method = tender.Add<Method>();
    method.npc = npc;
    method.outline = tender.Add<Outline>();
    method.outline->color = kAcceptedColor;
    return tender;
}

// Reads targetType to decide about the bag, so that has to be set before the call.
void BuildProps(NPC& npc, Color bagColor) {
    GameObject& bag = npc.gameObject->AddChild("Bag");
    // The card and the cash are put away in it too.
    bag.ReserveChildren(3);
    bag.AddChild("Contents", {0, -0.25f, 0});
    MeshRenderer& tote = bag.Add<MeshRenderer>(ShoppingBagMesh()).SetTint(bagColor);
    tote.farMesh = FarShoppingBagMesh();
    tote.farDistance = kBagDetailDistance;
    // People who come for the machines have a bag as well, but it stays hidden.
    bag.SetActive(npc.targetType == TargetType::Products);
    npc.bag = bag.transform;
    // Must come before the two tenders, which are added under it.
    npc.paymentMethodParent = npc.gameObject->AddChild("Payment").transform;
    npc.cash = BuildTender<CashReceiveMethod>(npc, "Cash", BanknoteFanMesh(), MoneyMaterial());
    npc.card = BuildTender<CardReceiveMethod>(npc, "Card", BankCardMesh());
    npc.cashAmountToGive = {1,   2,   5,   10,  15,  20,  25,  30,  40,  50,  60,  70,  80,  90,  100,
                            120, 140, 150, 160, 180, 200, 250, 300, 350, 400, 500, 600, 800, 1000};
}

void BuildSpeechBubble(NPC& npc) {
    using namespace ui;
    GameObject& canvas = npc.gameObject->AddChild("Speech", {0, 1.84f, 0});
    // 480 units at 0.0026 metres each allow a bubble of up to about 1.25 metres.
    canvas.Add<Canvas>(WorldSpace{.size = {480, 0}, .metresPerUnit = 0.0026f, .billboard = true, .drawDistance = 20});
    auto bubble = Column(canvas, "Bubble", At(Anchor::Bottom, {0, 18}).AtMost(480), {.padding = {26, 16}});
    bubble->SetActive(false);
    // A square of 30 units turned by 45 degrees measures about 42 from corner to corner. It is
    // added before the balloon, which covers its upper part and leaves a point showing below.
    auto tail = Patch(bubble, "Tail", theme::kInk, At(Anchor::Bottom, {0, -4}).Pivot(Anchor::Center).Size(30), 5);
    tail->transform->SetLocalRotation(Euler(0, 0, 45));
    // The rim keeps two neighbours' bubbles apart, and one off a pale wall.
    Patch(bubble, "Balloon", theme::kCard, Fill(), 30)
        ->SetStyle({.radius = 30, .border = 4, .borderColor = theme::kInk});
    npc.speechText = Label(bubble, "Line", {}, theme::kLabel.Wrapped().Verbatim());
    npc.speechBubble = bubble->Add<UIFadeZoomIn>();
    // Grows from 0.3 of its size in 0.2 seconds.
    npc.speechBubble->startScale = Vec3(0.3f);
    npc.speechBubble->duration = 0.2f;
}

// Adds a state and, if it is a kind of NPCMove, tells it what follows on arrival. For other states
// the last argument is dropped without a word, so their successors have to be set by hand.
template <class State>
State& AddState(NPC& npc, const Clip* animation, Ref<NPCStateBase> next = nullptr) {
    auto& state = npc.gameObject->Add<State>();
    state.animation = animation;
    if constexpr (std::is_base_of_v<NPCMove, State>) state.nextState = next;
    return state;
}

void BuildCommonStates(NPC& npc, Collider& body) {
    // Created first because the walk out leads into it; the terrified idle comes before the flight
    // for the same reason.
    auto& despawn = AddState<NPCDespawn>(npc, nullptr);
    npc.moveToDespawnState = AddState<NPCMove>(npc, &clips::Walk(), despawn);
    npc.idleState = AddState<NPCIdleTerrified>(npc, &clips::Terrified());
    auto& flee = AddState<NPCRunFromFire>(npc, &clips::Run(), npc.idleState);
    // The flight works with the customer's own collider, which is why it is passed in.
    flee.capsuleCollider = body;
    // Wide enough for a crowd.
    flee.stopDistance = 1;
    npc.runFromFireState = flee;
    // Someone on the way out has nothing to come back to after a fire.
    despawn.canPanic = npc.moveToDespawnState->canPanic = npc.idleState->canPanic = flee.canPanic = false;
}

// Links search, walk to the shelf and collect, and makes the search the first thing a shopper
// does. Smoking is reachable for shoppers alone, as the machine states don't set it.
void BuildShoppingStates(NPC& npc) {
    using clips::Reach;
    auto& collect = AddState<NPCCollect>(npc, nullptr);
    collect.productExpensive = &clips::Balk();
    for (Reach height : {Reach::Low, Reach::Middle, Reach::High}) {
        // The height's number is the index into both arrays, so all three heights need a clip in
        // each.
        collect.collectAnims[size_t(height)] = &clips::Take(height, false);
        collect.collectAnimsRepeat[size_t(height)] = &clips::Take(height, true);
    }
    auto& search = AddState<NPCSearchItems>(npc, nullptr);
    search.lookingForProduct = &clips::Search();
    search.moveToCollect = AddState<NPCMoveToCollect>(npc, &clips::Walk(), collect);
    search.moveToCollect->waitingForTurn = &clips::Idle();
    // The spots of two neighbouring faces are only a shoulder's width apart.
    search.moveToCollect->stopDistance = 0.08f;
    npc.startingState = npc.searchItemState = search;
    auto& smoke = AddState<NPCSmoke>(npc, &clips::Smoke());
    // A template and not an object: the fire is built when the state calls for it.
    smoke.fireObject = BuildFire;
    npc.smokeState = smoke;
}

// Reads backwards. A customer goes through it as walk to the queue, wait in it, wait at the
// counter, pay, and wait for the payment to be settled; each state exists before the one that
// points to it.
void BuildCheckoutStates(NPC& npc) {
    auto& waitPayment = AddState<NPCWaitPayment>(npc, &clips::Idle());
    waitPayment.grabCash = &clips::GrabChange();
    waitPayment.correctAnim = &clips::Thank();
    waitPayment.wrongAnim = &clips::Refuse();
    waitPayment.overpayAnim = &clips::Cheer();
    auto& pay = AddState<NPCPay>(npc, &clips::TakeOutWallet());
    pay.payIdle = &clips::HoldOut();
    pay.waitPayment = waitPayment;
    auto& waitCheckout = AddState<NPCWaitCheckout>(npc, &clips::Idle());
    waitCheckout.layOut = &clips::LayOut();
    waitCheckout.pay = pay;
    auto& waitQueue = AddState<NPCWaitQueue>(npc, nullptr);
    waitQueue.idleAnims = clips::Fidgets();
    waitQueue.waitCheckout = waitCheckout;
    // The way into the chain, and the one state of it that the customer refers to directly.
    npc.moveToQueueState = AddState<NPCMoveToQueue>(npc, &clips::Walk(), waitQueue);
}

// The counterpart of the shopping states: search, walk to a machine, use it. It sets startingState
// too, so a customer gets one of the two sets and not both.
void BuildMachineStates(NPC& npc) {
    auto& use = AddState<NPCUseMachine>(npc, nullptr);
    use.useMachineAnim = &clips::PlayMachine();
    use.win = &clips::Cheer();
    use.lose = &clips::Groan();
    use.sadness = &clips::Sulk();
    auto& search = AddState<NPCSearchInteractableMachines>(npc, nullptr);
    search.lookingForProduct = &clips::Search();
    search.moveToMachine = AddState<NPCMoveToMachine>(npc, &clips::Walk(), use);
    npc.startingState = npc.searchMachineState = search;
}

Template CustomerTemplate(int pack, TargetType kind) {
    // Pack and kind are captured by value, so the template stays valid after the loop that made it
    // has ended.
    return [=](GameObject& object) {
        object.name = "Customer";
        object.SetLayer(layer::kNPC);
        object.tag = tag::kCustomer;
        auto& npc = object.Add<NPC>();
        // Set before BuildProps, which reads it to show or hide the bag.
        npc.targetType = kind;
        npc.skinTemplate = [pack](GameObject& skin) { BuildSkin(skin, pack); };
        npc.agent = object.Add<NavMeshAgent>();
        npc.agent->speed = NPC::kWalkingSpeed;
        BuildProps(npc, Color::Hex(kPacks[pack].bagColor));
        BuildSpeechBubble(npc);
        // Centred at half of its 1.7 height, so the capsule stands on the floor.
        BuildCommonStates(npc, object.Add<CapsuleCollider>(0.25f, 1.7f, kUp * 0.85f));
        // Leaves early, so these customers have no states for shopping, queueing or paying.
        if (kind == TargetType::Machines) return BuildMachineStates(npc);
        BuildShoppingStates(npc);
        BuildCheckoutStates(npc);
    };
}

}  // namespace

// Needs the game manager and the store database in the references, the latter with at least one
// section in it.
void BuildCustomers(GameObject& root, SceneReferences& refs) {
    GameManager& spawner = *refs.gameManager;
    PrepareClips();
    for (int pack = 0; pack < kLookPacks; ++pack) {
        // Sculpted behind the loading screen, and not in the frame in which the first to wear a look comes in.
        for (int variant = 0; variant < kLooksPerPack; ++variant) PrepareBody(CustomerLook(pack, variant));
        // The number of variants given to the spawner is the number that BuildSkin creates, so any
        // index below it finds a builder.
        spawner.customerPacks.push_back({kPacks[pack].id, kLooksPerPack, CustomerTemplate(pack, TargetType::Products),
                                         CustomerTemplate(pack, TargetType::Machines)});
    }
    for (const layout::Spot& spot : layout::kCustomerSpawns) {
        spawner.npcSpawnPoses.push_back(root.AddChild("CustomerSpawn", spot.position, {0, spot.yaw, 0}).transform);
    }
    // The first section is tied to the second spawn position; with an empty list the checked
    // access fails here, during loading, and not later in play.
    spawner.secondSpawnPosSection = refs.storeDatabase->allSections.at(0);
}

}  // namespace sl
