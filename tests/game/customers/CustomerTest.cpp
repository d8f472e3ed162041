/*
 * Sends shoppers and machine players through a whole simulated store and checks how their states
 * follow one another, from searching and collecting to queueing, paying, fleeing a fire and
 * leaving. The fixture switches off the spawner and gives its customers their wishes by hand, so a
 * test can steer one customer and then wait for a state or for its removal. Tests change shared
 * store data such as prices, shelves and the burning list while customers are under way, so the
 * order of waits and changes decides what is tested.
 */
#include "content/level/Layout.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierTable.h"
#include "game/customers/CustomerInteractableMachine.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/MoneyReceiveMethod.h"
#include "game/customers/states/CheckoutStates.h"
#include "game/customers/states/MachineStates.h"
#include "game/customers/states/ShoppingStates.h"
#include "game/world/Container.h"
#include "game/world/Item.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreProperties.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

/// Pays the prizes it is told to, in turn.
class RiggedMachine final : public CustomerInteractableMachine {
public:
    std::vector<float> prizes;
    int plays = 0, releases = 0;
    float paidOut = 0;

    // Throws once the prizes run out, so a play beyond the scripted ones cannot pass as a loss.
    // The price handed in is ignored.
    float Use(float) override { return prizes.at(plays++); }
    void StopUsing() override { ++releases; }
    void WithdrawPrize(float amount) override { paidOut += amount; }
};

/// A stocked, open shop to which nobody comes unasked.
class CustomerTest : public testing::Test {
protected:
    CustomerTest() {
        // Being disabled stops the spawner from acting by itself, but direct calls to it still
        // work, and the helpers below rely on that.
        Refs().gameManager->SetEnabled(false);
        game.Do("ads none\nstage stocked");
    }

    /// A shopper who has just come for `amount` units of the product that is on display first.
    Ref<NPC> Shopper(int amount) {
        const Ref<NPC> npc = spawner.SpawnNpc();
        game.Frames();
        // Replaces the wishes the customer came with. This has to precede the change of state, so
        // that the search starts with the product and amount set here.
        npc->wantedItems = {{&Product(), amount}};
        npc->ChangeState(*npc->searchItemState);
        return npc;
    }
    // Looked up on the first call and then kept, so that a test stays with one product even when
    // the display empties and its first entry changes.
    ProductSO& Product() { return *(product = product ? product : store.GetDisplayedItemDictionary().at(0).product); }
    Container& Shelf() { return *store.containersList.at(0); }
    CashierTable& Table() { return *store.cashierTables.at(0); }
    template <class State>
    bool Reaches(Ref<NPC> npc) {
        // The reference is tested before the state is read: a customer destroyed on the way makes
        // the wait run out instead of being dereferenced.
        return game.WaitUntil([&] { return npc && npc->GetCurrentState().As<State>(); }, 40);
    }
    // Relies on the reference turning false once the customer is destroyed, so nothing may be read
    // through `npc` after this succeeds.
    bool Leaves(Ref<NPC> npc) {
        return game.WaitUntil([&] { return !npc; }, 60);
    }
    /// Runs `meanwhile` when `npc` has fled, then ends the fire.
    void Fire(
        Ref<NPC> npc, const std::function<void()>& meanwhile = [] {}) {
        // An entry in the burning list is all the fire there is. It is cleared only after
        // `meanwhile`, so that the callback acts on a customer that is still terrified.
        store.burning.push_back(Shelf());
        ASSERT_TRUE(Reaches<NPCIdleTerrified>(npc));
        meanwhile();
        store.burning.clear();
    }
    RiggedMachine& Machine(std::vector<float> prizes) {
        GameObject& object = Scene::Current().Root().AddChild("Machine", {1.5f, 0, 6});
        auto& machine = object.Add<RiggedMachine>();
        machine.prizes = std::move(prizes);
        machine.itemData = Shelf().itemData;
        machine.canSave = false;
        machine.canUse = true;
        machine.interactionPos = object.AddChild("Spot", {-0.7f, 0, 0}).transform;
        machine.StandIn(store);
        store.AddInteractableMachine(machine);
        return machine;
    }
    Ref<NPC> Gambler(int plays) {
        const Ref<NPC> npc = spawner.SpawnMachineUsingNPC();
        game.Frames();
        // Needs a machine in the store beforehand, so tests call Machine() first: at(0) throws if
        // the customer wants none.
        npc->wantedMachines.at(0).plays = plays;
        npc->ChangeState(*npc->searchMachineState);
        return npc;
    }

    WholeGame game;
    // Members are initialised in the order of declaration, so `game` has to stand above those that
    // read Refs().
    StoreProperties& store = *Refs().storeProperties;
    GameManager& spawner = *Refs().gameManager;
    ProductSO* product = nullptr;
};

TEST_F(CustomerTest, TakesWhatThereIsAtThePriceOfTheMomentAndQueues) {
    // Leaves two units for a shopper who wants three, which forces the short basket checked below.
    while (store.DisplayedCount(Product()) > 2) {
        const auto& units = store.GetDisplayedItems();
        const Ref<Item> unit = *std::ranges::find(units, product, &Item::productData);
        // The unit is taken off the display before its object is destroyed. `unit` is a copy of
        // the reference, so it does not depend on the list it was found in.
        unit->OnRemove();
        Destroy(unit->gameObject);
    }
    const float price = Product().price = Product().marketPrice;
    const Ref<NPC> npc = Shopper(3);
    ASSERT_TRUE(Reaches<NPCMoveToQueue>(npc));
    // The units are already collected, so a customer that looked up the price later would show 99
    // instead of the price when picked.
    Product().price = 99;

    ASSERT_EQ(npc->collectedItems.size(), 2u);
    EXPECT_EQ(npc->collectedItems[1]->priceWhenPicked, price);
    EXPECT_EQ(store.DisplayedCount(Product()), 0);
    EXPECT_TRUE(npc->speechText->GetText().starts_with("I can't find enough "));
    EXPECT_TRUE(spawner.firstCustomerInteracted);
    ASSERT_TRUE(Reaches<NPCWaitCheckout>(npc));
    EXPECT_TRUE(Table().customerReady);
}

TEST_F(CustomerTest, LeavesAStoreThatIsDearDirtyClosedOrWithoutATable) {
    const struct {
        std::function<void()> spoil, mend;
        std::string says;
    } cases[] = {
        {[&] { Product().price = 100 * Product().marketPrice; }, [&] { Product().price = 0; }, "is too expensive!"},
        {[&] { store.storeCleanPoint.SetValue(-2); }, [&] { store.storeCleanPoint.SetValue(100); }, "I'm leaving"},
        {[&] { store.onStoreOpen.Raise(false); }, [] {}, ""},
        {[&] { store.RemoveCashierTable(Table()); }, [] {}, ""},
    };
    for (const auto& c : cases) {
        const Ref<NPC> npc = Shopper(1);
        c.spoil();
        // Leaving the spawner's list comes before the customer is destroyed, which is why its
        // speech can still be read on the next line.
        ASSERT_TRUE(game.WaitUntil([&] { return spawner.customers.empty(); }, 30)) << c.says;
        EXPECT_TRUE(npc->speechText->GetText().ends_with(c.says)) << npc->speechText->GetText();
        EXPECT_TRUE(Leaves(npc));
        c.mend();
    }
}

TEST_F(CustomerTest, ShoppersAfterOneProductTakeTurnsAtItsFace) {
    std::vector<Ref<NPC>> shoppers;
    for (int i = 0; i < 4; ++i) shoppers.push_back(Shopper(1));
    long mostReaching = 0;
    // The condition of the wait doubles as a probe: each check counts the shoppers reaching at
    // that moment and keeps the highest count. The final value must be 1, as 0 would mean no reach
    // was seen and 2 that two shoppers shared the face.
    const auto allQueue = [&] {
        const auto reaches = [](Ref<NPC> npc) { return bool(npc->GetCurrentState().As<NPCCollect>()); };
        mostReaching = std::max(mostReaching, std::ranges::count_if(shoppers, reaches));
        return Table().Queue().size() == shoppers.size();
    };
    EXPECT_TRUE(game.WaitUntil(allQueue, 40));
    EXPECT_EQ(mostReaching, 1);
}

TEST_F(CustomerTest, AShopperStandsBesideACartonLeftWhereItWouldReach) {
    const Ref<NPC> first = Shopper(1);
    ASSERT_TRUE(Reaches<NPCCollect>(first));
    // Noted during the reach, while the shopper stands at the face. The carton is put there only
    // after it has moved on, so it blocks the second shopper and not the first.
    const Vec3 spot = first->transform->Position();
    ASSERT_TRUE(Reaches<NPCMoveToQueue>(first));
    game.Do(fmt::format("give Beans {} {}\nwait 1", spot.x, spot.z));

    const Ref<NPC> second = Shopper(1);
    ASSERT_TRUE(Reaches<NPCCollect>(second));
    const Volume body = Volume::Capsule(second->transform->Position() + kUp * 0.05f, 1.6f, 0.25f);
    for (Collider* collider : Physics::OverlapVolume(body, LayerMask::All(), Triggers::Ignore)) {
        // Only colliders that belong to a carton count, so the capsule may touch anything else
        // around the shopper.
        EXPECT_FALSE(collider->gameObject->GetInParent<ItemBox>()) << collider->gameObject->Path();
    }
    EXPECT_TRUE(Reaches<NPCMoveToQueue>(second));
}

TEST_F(CustomerTest, AShopperWhoseTurnNeverComesReachesFromBesideAndNotFromInsideTheOther) {
    const Ref<NPC> first = Shopper(1);
    ASSERT_TRUE(Reaches<NPCCollect>(first));
    // It stands at the face for good, reaching for nothing.
    first->SetEnabled(false);
    first->animationPlayer->SetEnabled(false);
    const Ref<NPC> second = Shopper(1);
    ASSERT_TRUE(Reaches<NPCCollect>(second));
    // Two bodies with the radius of 0.25 used in the carton test just touch at a distance of 0.5.
    EXPECT_GE(glm::length(Flat(second->transform->Position() - first->transform->Position())), 0.5f);
}

TEST_F(CustomerTest, TheDearerAProductTheFewerBuyIt) {
    const struct {
        float ofMarket;
        int least, most;
    } cases[] = {{1, 10, 10}, {1.25f, 2, 8}, {1.5f, 0, 0}};
    for (const auto& c : cases) {
        Product().price = c.ofMarket * Product().marketPrice;
        for (int i = 0; i < 10; ++i) Shopper(1);
        // Those who find the price too high drop out of the spawner's list, so equal sizes mean
        // that everyone has decided. With 4 buyers out of 10 the wait ends at 4 and 4, and with
        // none at 0 and 0.
        ASSERT_TRUE(game.WaitUntil([&] { return Table().Queue().size() == spawner.customers.size(); }, 60));
        EXPECT_GE(std::ssize(Table().Queue()), c.least) << c.ofMarket;
        EXPECT_LE(std::ssize(Table().Queue()), c.most) << c.ofMarket;
        while (!spawner.customers.empty()) spawner.customers.back()->MoveToDespawn();
        game.Do("fill");
    }
}

TEST_F(CustomerTest, GivesUpOnAShelfThatGoesWhileItReaches) {
    const Ref<NPC> npc = Shopper(3);
    ASSERT_TRUE(Reaches<NPCCollect>(npc));
    for (Ref<Container> shelf : store.containersList) Destroy(shelf->gameObject);
    ASSERT_TRUE(Reaches<NPCWaitCheckout>(npc));
    // The first reach was under way when the shelves went, so that unit still counts and the other
    // two are given up.
    EXPECT_EQ(npc->collectedItems.size(), 1u);
}

TEST_F(CustomerTest, AFireDuringAReachNeitherLosesNorAddsAUnit) {
    const Ref<NPC> npc = Shopper(2);
    ASSERT_TRUE(Reaches<NPCCollect>(npc));
    Fire(npc);
    ASSERT_TRUE(Reaches<NPCMoveToQueue>(npc));
    // One unit would mean that the interrupted reach was lost, three that it was counted twice.
    ASSERT_EQ(npc->collectedItems.size(), 2u);
    for (Ref<Item> unit : npc->collectedItems) EXPECT_TRUE(unit->gameObject->IsUnder(*npc->bag->gameObject));
}

TEST_F(CustomerTest, TheQueueMovesUpWhoeverLeavesIt) {
    for (int i = 0; i < 3; ++i) Shopper(1);
    ASSERT_TRUE(game.WaitUntil([&] { return Table().Queue().size() == 3 && Table().customerReady; }, 40));
    // A copy, so that the indices below keep naming the same customers while the real queue
    // shrinks.
    const RecycledVector<Ref<NPC>> queue = Table().Queue();
    queue[1]->MoveToDespawn();
    EXPECT_EQ(queue[2]->queueIndex, 1);
    Fire(queue[2], [&] { queue[0]->MoveToDespawn(); });
    // The last customer is now at the front but has yet to walk back to the table, so the table
    // may not count it as ready.
    EXPECT_FALSE(Table().customerReady);
    EXPECT_TRUE(Reaches<NPCWaitCheckout>(queue[2]));
    game.Do("check");
}

TEST_F(CustomerTest, TakesUpItsCheckoutWhereEachFireStoppedIt) {
    int layOuts = 0;
    Table().onCustomerReady.Subscribe(store, [&] { ++layOuts; });
    const Ref<NPC> npc = Shopper(1);
    ASSERT_TRUE(Reaches<NPCWaitCheckout>(npc));
    // The checkout is finished while the customer is away. It has to remember this and go on to
    // pay, not wait for its goods again.
    Fire(npc, [&] { npc->onItemCheckoutDone.Raise(12.35f); });

    ASSERT_TRUE(Reaches<NPCPay>(npc));
    const Ref<CashReceiveMethod> cash = npc->cash->Get<CashReceiveMethod>();
    const float offer = cash->money;
    EXPECT_GE(offer, 12.35f);
    Fire(npc, [&] { EXPECT_FALSE(npc->OffersPayment()); });
    ASSERT_TRUE(Reaches<NPCPay>(npc));
    EXPECT_TRUE(npc->OffersPayment());
    // The offer survives the fire: a new draw could have changed the amount.
    EXPECT_EQ(cash->money, offer);

    cash->SendMethod();
    npc->onPlayerMakePayment.Raise(PaymentResultType::Wrong, PaymentType::Cash, false);
    game.Wait(3);
    // A wrong payment keeps the customer in its place, so the queue still holds one.
    EXPECT_EQ(Table().Queue().size(), 1u);
    Fire(npc, [&] { npc->onPlayerMakePayment.Raise(PaymentResultType::Overpay, PaymentType::Cash, true); });
    EXPECT_TRUE(Leaves(npc));
    EXPECT_TRUE(Table().Queue().empty());
    // The customer came back to the table after a fire, yet its goods must be laid out just once.
    EXPECT_EQ(layOuts, 1);
}

TEST_F(CustomerTest, ComesUntilTheTableIsFullAndNeverInALookTwice) {
    spawner.minSpawnInterval = spawner.maxSpawnInterval = 0;
    spawner.SetEnabled(true);
    game.Frames(30);
    // With no interval between spawns, 30 frames leave room for more than 14 customers, so the
    // count shows the limit and not the pace.
    ASSERT_EQ(spawner.customers.size(), 14u);
    std::set<std::string> looks;
    for (Ref<NPC> npc : spawner.customers) {
        looks.insert(VariantID(npc->GetSkin()->skinPackID, npc->GetSkin()->GetActiveVariant()));
        EXPECT_LT(glm::distance(npc->transform->Position(), layout::kCustomerSpawns[1].position), 1.5f);
    }
    EXPECT_EQ(looks.size(), 14u);
    spawner.customers[0]->MoveToDespawn();
    game.Frames();
    // One departure frees one place, which is filled again at once.
    EXPECT_EQ(spawner.customers.size(), 14u);
}

TEST_F(CustomerTest, PlaysUntilTheThirdLossInARow) {
    RiggedMachine& machine = Machine({0, 0, 7, 0, 0, 0, 9});
    EXPECT_TRUE(Leaves(Gambler(7)));
    // The win of 7 on the third play resets the count of losses. Plays four to six then lose in a
    // row, so the customer stops after six and the 9 is never drawn, though it wanted seven plays.
    EXPECT_EQ(machine.plays, 6);
    EXPECT_EQ(machine.paidOut, 7);
    EXPECT_EQ(machine.releases, 1);
}

TEST_F(CustomerTest, ReleasesAMachineThatItFleesOrThatBreaksDown) {
    RiggedMachine& machine = Machine({0, 0});
    const Ref<NPC> npc = Gambler(5);
    ASSERT_TRUE(Reaches<NPCUseMachine>(npc));
    // Checked inside the callback, so the release has to come with the flight and not when the
    // fire ends. The breakdown later adds the second.
    Fire(npc, [&] { EXPECT_EQ(machine.releases, 1); });
    ASSERT_TRUE(Reaches<NPCUseMachine>(npc));
    machine.canUse = false;
    game.Frames();
    EXPECT_EQ(npc->speechText->GetText(), "The machine is not working!");
    EXPECT_EQ(machine.releases, 2);
    EXPECT_TRUE(Leaves(npc));
}

}  // namespace
}  // namespace sl
