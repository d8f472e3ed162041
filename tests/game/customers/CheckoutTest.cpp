/*
 * Plays the checkout from both sides: payment and change, hired cashiers, the queue, and shoppers
 * on their way to it. The fixture offers a stocked shop where customers come only when a test
 * asks. Lay puts goods on the counter, OpenBoard carries on to the payment board, ServeUntil
 * serves step by step until a condition holds, and QueueUp fills the line. Tests set checkoutCount
 * because it decides how the next customer pays and when an ad is due. The parameterized suites at
 * the end repeat the queue checks in differently furnished rooms.
 */
#include <set>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/LocalizedString.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/core/ProductSO.h"
#include "game/customers/CashierNPC.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/MoneyReceiveMethod.h"
#include "game/customers/states/BasicStates.h"
#include "game/customers/states/ShoppingStates.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Container.h"
#include "game/world/Item.h"
#include "game/world/ItemBox.h"
#include "game/world/Placeable.h"
#include "playtest/Checkout.h"
#include "playtest/Ledger.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

/// A stocked, open shop to which nobody comes unasked.
class CheckoutTest : public testing::Test {
protected:
    CheckoutTest() {
        Refs().gameManager->SetEnabled(false);
        game.Do("ads none\nstage stocked");
    }

    static StoreProperties& Store() { return *Refs().storeProperties; }
    // Looked up on each call, since a relaunch replaces the tables. It throws while no table
    // stands, so a test that lifts the table keeps its own Ref.
    static CashierTable& Table() { return *Store().cashierTables.at(0); }
    static float Cash() { return Refs().storeDatabase->cash; }
    static bool Walking(Ref<NPC> npc) { return bool(npc->GetCurrentState().As<NPCMove>()); }
    /// A carton or a piece of furniture that someone standing there would be inside.
    static std::string InTheWay(Vec3 spot) {
        // The radius is the one QueueTest calls kCustomerRadius.
        const Volume person = Volume::Capsule(spot + kUp * 0.05f, 1.6f, 0.25f);
        for (Collider* collider : Physics::OverlapVolume(person, LayerMask::All(), Triggers::Ignore)) {
            // What only keeps furniture off the spot at the counter is no obstacle.
            if (collider->gameObject->GetLayer() == layer::kNoCollision) continue;
            // The collider may belong to a child object, so the search goes up through its
            // parents.
            if (collider->gameObject->GetInParent<ItemBox>() || collider->gameObject->GetInParent<Placeable>()) {
                // A path rather than a flag, so that a failed check names the obstacle. An empty
                // string means the spot is free.
                return collider->gameObject->Path();
            }
        }
        return "";
    }

    /// Brings a customer to the counter with a unit at each of these prices.
    Ref<NPC> Lay(const std::vector<float>& prices) {
        const Ref<NPC> npc = Refs().gameManager->SpawnNpc();
        // The wishes and the bag are used only after the customer's first frame.
        game.Frames();
        // Made for the test, as a cheat would make them.
        Scene::Get<Ledger>().AllowCheat();
        for (const float price : prices) {
            Item& unit = Item::Create(*npc->wantedItems.at(0).product, *npc->bag->gameObject);
            // The sale charges this price, whatever the product costs on the shelf.
            unit.priceWhenPicked = price;
            npc->collectedItems.push_back(unit);
        }
        // Puts the customer straight at the counter and saves the walk. This fits only while
        // nobody else is queued, as the first slot then belongs to this customer.
        npc->transform->SetPosition(Table().QueueSlot(0).Position());
        npc->JoinQueue();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(game.WaitUntil([&] { return Table().readiedItem.size() == prices.size(); }, 10));
        return npc;
    }
    void ServeUntil(const std::function<bool()>& done) {
        // Entered only when needed, so a test can call this several times within one sale.
        if (!Table().InCheckoutView()) EnterCheckout(game, Table());
        for (int step = 0; step < 100 && !done(); ++step) {
            // A step that finds nothing to do waits for the customer or an animation. A hundred
            // steps bound the waiting to 20 seconds.
            if (!ServeStep(game, Table())) game.Wait(0.2f);
        }
        // On failure this returns from the helper only, and the calling test goes on.
        ASSERT_TRUE(done());
    }
    /// Up to the open board. The table's first sale is for cash, and its second by card.
    Ref<NPC> OpenBoard(const std::vector<float>& prices, std::optional<float> tendered) {
        // Setting the count picks the means of payment: 0 makes the next sale the first, for cash,
        // and 1 makes it the second, by card.
        Table().checkoutCount = tendered ? 0 : 1;
        const Ref<NPC> npc = Lay(prices);
        ServeUntil([&] { return npc->OffersPayment(); });
        // Must come between the offer and the taking of the money, so that the amount the customer
        // chose is replaced in time.
        if (tendered) npc->cash->Get<CashReceiveMethod>()->money = *tendered;
        ServeUntil([] { return Table().paymentPhase; });
        // Gives the board time to open before a test taps its keys.
        game.Wait(0.6f);
        return npc;
    }
    /// Stands this many customers in the queue at once, each with a unit in the bag.
    std::vector<Ref<NPC>> QueueUp(int count) {
        std::vector<Ref<NPC>> queue;
        for (int waiting = 0; waiting < count; ++waiting) {
            const Ref<NPC> npc = queue.emplace_back(Refs().gameManager->SpawnNpc());
            game.Frames();
            Scene::Get<Ledger>().AllowCheat();
            npc->collectedItems.push_back(Item::Create(*npc->wantedItems.at(0).product, *npc->bag->gameObject));
            npc->JoinQueue();
            // Joining comes first, because it assigns the queueIndex that selects the slot.
            npc->transform->SetPosition(Table().QueueSlot(npc->queueIndex).Position());
        }
        game.Wait(1);
        return queue;
    }
    // Splits at spaces and sends one command for each name, so "Bill10 OK" makes two taps.
    void Tap(const std::string& names) {
        std::istringstream words(names);
        for (std::string name; words >> name;) game.Do("tap " + name);
    }
    // `count` is compared with the table's running total, not with sales made from now on.
    bool Sells(int count, float seconds) {
        return game.WaitUntil([&] { return Table().checkoutCount >= count; }, seconds);
    }

    Shopkeeper game;
};

TEST_F(CheckoutTest, BooksTheTotalLessAnyChangeBeyondWhatWasDue) {
    // 12.35 is due. In the first row the change owed is 7.65: the first OK comes after a single 1
    // and is turned down, then 1 + 5 + 1 + 0.50 + 0.10 + 0.05 makes it up. Nothing given back on
    // 20 books no sale, and a ten given back loses the 2.35 too much. A customer who brings only
    // 10 is booked at 10.
    const struct {
        float tendered;
        std::string keys;
        float booked;
    } cases[] = {
        {20, "Bill1 OK Bill5 Bill1 Coin50 Coin10 Bill50 Undo Coin5 OK", 12.35f},
        {20, "Bill50 Bill20 Reset OK", 0},
        {20, "Bill10 OK", 10},
        {12.35f, "OK", 12.35f},
        {10, "OK", 10},
    };
    // The money counted out is put back in the drawer, and the next sale takes it out again.
    const auto change = [] {
        // `first` counts all pieces ever made, hidden ones included, and `second` those now
        // showing.
        std::pair<int, int> made;
        Table().tray->cashSpawnPos->gameObject->ForEach<MeshRenderer>([&](const MeshRenderer& money) {
            ++made.first;
            made.second += money.gameObject->ActiveInHierarchy();
        });
        return made;
    };
    for (const auto& c : cases) {
        const float before = Cash();
        const Ref<NPC> npc = OpenBoard({10, 2.35f}, c.tendered);
        // While payment is open the player cannot walk off.
        EXPECT_FALSE(game.Offers("leaveString"));
        Tap(c.keys);
        // A second confirmation finds the sale closed.
        Table().ProcessPayment();
        EXPECT_NEAR(Cash() - before, c.booked, 0.001f) << c.keys;
        // This customer's sale was never completed, so the queue would not empty by itself.
        if (c.booked == 0) npc->MoveToDespawn();
        ASSERT_TRUE(game.WaitUntil([] { return Table().Queue().empty(); }, 5)) << c.keys;
        game.Wait(0.5f);
        EXPECT_FALSE(Table().tray->HasMoney());
        EXPECT_EQ(change().second, 0) << c.keys;
        EXPECT_FALSE(game.Offers("Bill1"));
        EXPECT_TRUE(game.Offers("leaveString"));
    }
    // Two of Bill1 and one each of Bill5, Bill10, Bill20, Bill50, Coin50, Coin10 and Coin5. The
    // Bill50 undone in the first case serves again in the second.
    EXPECT_EQ(change().first, 9) << "as many as the most of each kind that lay out at once";
    // Four of the five cases end in a sale, so each is worth 100.
    EXPECT_EQ(Refs().storeDatabase->exp, 400);
    game.Do("tap leaveString\nwait 0.2\ncheck");
    EXPECT_FALSE(game.State()["inputDisabled"].Bool());
}

TEST_F(CheckoutTest, APlayerAndACashierBookWhatAShortPaymentBroughtHoweverLittleIsInTheTill) {
    // The player's case comes first, because the cashier hired for the second case stays for the
    // others.
    const struct {
        bool cashier, emptyTill;
        float tendered, booked;
    } cases[] = {
        {false, true, 10, 10},
        {true, false, 20, 12.35f},
        {true, false, 10, 10},
        {true, true, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.cashier ? "cashier" : "player") << " takes " << c.tendered);
        // Takes the cash down to 0, so that a booking which first needed money in the till would
        // fail.
        if (c.emptyTill) Refs().storeDatabase->AddCash(-Cash(), "Test");
        const float before = Cash();
        if (c.cashier) {
            if (!Table().HaveCashierNPC()) Store().RegisterCashier(600, 0);
            // Keeps each of these sales a cash sale. Without it the second would be paid by card
            // and have no cash to set.
            Table().checkoutCount = 0;
            const Ref<NPC> npc = Lay({10, 2.35f});
            ASSERT_TRUE(game.WaitUntil([&] { return npc->OffersPayment(); }, 20));
            npc->cash->Get<CashReceiveMethod>()->money = c.tendered;
            ASSERT_TRUE(Sells(1, 20));
        } else {
            OpenBoard({10, 2.35f}, c.tendered);
            Tap("OK");
            EXPECT_EQ(Table().checkoutCount, 1);
        }
        EXPECT_NEAR(Cash() - before, c.booked, 0.001f);
        ASSERT_TRUE(game.WaitUntil([] { return Table().Queue().empty(); }, 10));
    }
}

TEST_F(CheckoutTest, RefusesChangeThatThePlayerCannotAffordAndMoneyNotYetTaken) {
    const Ref<NPC> first = Lay({3});
    ServeUntil([&] { return first->OffersPayment(); });
    // The customer holds out the money but nobody has taken it, so this must not complete a sale.
    Table().ProcessPayment();
    EXPECT_EQ(Table().checkoutCount, 0);
    first->MoveToDespawn();

    OpenBoard({12.35f}, 20);
    // Leaves 2.34. A ten is 2.35 more than the 7.65 owed, one cent beyond what the player has.
    Refs().storeDatabase->AddCash(2.34f - Cash(), "Test");
    Tap("Bill10 OK");
    EXPECT_EQ(game.Toast(), LocalizedString("notEnoughMoney").Get());
    EXPECT_EQ(Table().checkoutCount, 0);
}

TEST_F(CheckoutTest, ChargesACardOnlyTheExactTotalOfAFullBasket) {
    const float before = Cash();
    // Six units that add up to 12.35. Few of these prices are exact as floats, so the comparison
    // with the typed sum must allow for rounding.
    OpenBoard({0.1f, 0.2f, 0.7f, 4.45f, 3.45f, 3.45f}, std::nullopt);
    // Nothing has been typed yet, which is reported differently from a wrong sum.
    Tap("OK");
    EXPECT_EQ(game.Toast(), LocalizedString("syntaxError").Get());
    // 12.34, a single cent short.
    Tap("Keys/1 Keys/2 Point Keys/3 Keys/4 OK");
    EXPECT_EQ(game.Toast(), LocalizedString("paymentIncorrect").Get());
    // Removing the 4 leaves 12.3, and the typed 50 makes it 12.350, which is accepted as 12.35.
    game.Do("tap Delete\ntype 50\nkey Enter");
    EXPECT_NEAR(Cash() - before, 12.35f, 0.001f);
}

TEST_F(CheckoutTest, AnInterstitialFollowsEveryFifthSaleUnlessSwitchedOff) {
    const struct {
        // The interval counts sales by their number: 5 and 10 bring an ad, 4 and 6 do not, and an
        // interval of 0 brings none.
        int interval, sale;
        bool ad;
    } cases[] = {{5, 4, false}, {5, 5, true}, {5, 6, false}, {5, 10, true}, {0, 5, false}};
    int ads = 0;
    AdsManagerAdmob::instance->onIntertitialShowed.Subscribe(Table(), [&] { ++ads; });
    game.Do("ads ready");
    for (const auto& c : cases) {
        // Without an ad at hand, a sale that should show one would look like a sale that should
        // not.
        ASSERT_TRUE(game.WaitUntil([] { return AdsManagerAdmob::instance->IsIntertitialAdsReady(); }, 70));
        Tuning().checkout_inter_interval = c.interval;
        // The next sale then carries exactly the number in the case.
        Table().checkoutCount = c.sale - 1;
        Lay({2});
        ServeUntil([&] { return Table().checkoutCount == c.sale; });
        game.Wait(8);
        // Reads the counter and resets it for the next case. Compared with a bool, the count must
        // be exactly 1 or 0, so a doubled ad fails too.
        EXPECT_EQ(std::exchange(ads, 0), c.ad) << c.sale << " of every " << c.interval;
    }
}

TEST_F(CheckoutTest, AQuickTapOpensTheViewOnSlowFrames) {
    game.Do("walk -3.8 4.4\naim -3.5 0.9 5.2");
    Input& input = Scene::Get<Input>();
    // Both phases are fed before any frame runs, so the press and the release arrive together.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        input.FeedTouch(0, phase, input.screen.size / 2.f);
    // Frames of 0.08 seconds, about 12 a second.
    for (int frame = 0; frame < 3; ++frame) Scene::Current().Step(0.08f);
    EXPECT_TRUE(Table().InCheckoutView());
}

TEST_F(CheckoutTest, AFireLetsThePlayerOutOfASaleThatGoesOnAfterwards) {
    const Ref<NPC> npc = OpenBoard({4}, 5);
    // The store counts as on fire as long as this list is not empty.
    Store().burning.push_back(Store().containersList.at(0));
    // Normally leaving is not offered while the board is open. The fire makes an exception, and
    // the sale must stay unfinished but intact.
    game.Do("wait 5\ntap leaveString\nwait 0.6");
    EXPECT_FALSE(game.Offers("Bill1"));
    Store().burning.clear();
    ServeUntil([] { return Table().checkoutCount == 1; });
    // The Ref turns empty once the customer has been destroyed after leaving.
    EXPECT_TRUE(game.WaitUntil([&] { return !npc; }, 40));
}

TEST_F(CheckoutTest, ACashierFinishesASaleFromAnyPoint) {
    // Stages of a sale of two units, in order: untouched, one unit still to be scanned, none left,
    // and the customer's money in hand.
    const std::function<bool()> points[] = {
        [] { return true; },
        [] { return Table().checkOutItemCount == 1; },
        [] { return Table().checkOutItemCount == 0; },
        [] { return Table().HoldsTender(); },
    };
    for (const auto& reached : points) {
        const float before = Cash();
        Table().checkoutCount = 0;
        Lay({1.5f, 2});
        ServeUntil(reached);
        // Change already counted out by the player must not alter what the cashier books, which
        // stays 1.5 + 2 = 3.5.
        if (Table().HoldsTender()) Table().tray->UpdateMoney(50);
        Table().LeaveCheckout();
        // The shift is over at once, but not before the sale is.
        Store().RegisterCashier(1, 0);
        ASSERT_TRUE(Sells(1, 8));
        EXPECT_NEAR(Cash() - before, 3.5f, 0.001f);
        // The shift has run out by now, so the cashier must leave once the sale is over.
        ASSERT_TRUE(game.WaitUntil([] { return Table().Queue().empty() && !Table().HaveCashierNPC(); }, 5));
    }
}

TEST_F(CheckoutTest, ACashierWaitsForACustomerWhoFled) {
    Lay({2});
    Store().RegisterCashier(300, 0);
    Store().burning.push_back(Store().containersList.at(0));
    // With the customer gone, ten seconds must pass without a sale, though the goods are still on
    // the counter.
    EXPECT_FALSE(Sells(1, 10));
    Store().burning.clear();
    EXPECT_TRUE(Sells(1, 20));
}

TEST_F(CheckoutTest, AShiftBoughtOutsideRunsOnlyWhileOpenAndSurvivesRelaunches) {
    // Below the required level the offer cannot even be aimed at.
    EXPECT_NE(game.ErrorOf("aim CashierForCash"), "");
    Refs().storeDatabase->SetLevel(Tuning().cashierMinLevel);
    const float before = Cash();
    game.Do("wait 0.1\ndecor UniformWaistcoat\nwalk 6.2 0.4\naim CashierForCash\nkey F 0.1\nwait 10");
    EXPECT_EQ(before - Cash(), 150);
    const float left = Table().cashierTimeLeft;
    // The 150 buys 1500 seconds, of which the ten waited have passed.
    EXPECT_NEAR(left, 1490, 2);
    // With a cashier at the table, the offer in return for an ad is gone as well.
    EXPECT_NE(game.ErrorOf("aim CashierForAd"), "");

    game.Do("relaunch\nwait 0.3");
    game.Restart();
    game.Wait(5);
    ASSERT_EQ(Store().cashierTables.size(), 1u);
    EXPECT_TRUE(Table().HaveCashierNPC());
    // Exactly equal, although five seconds went by: time off duty must cost nothing, and saving
    // must not round the rest.
    EXPECT_EQ(Table().cashierTimeLeft, left);
    EXPECT_EQ(Table().cashierNPC->wardrobe->Worn(), 2);
}

TEST_F(CheckoutTest, AnAdAndTheComputerEachHireACashierForTheNextTable) {
    Refs().storeDatabase->SetLevel(Tuning().cashierMinLevel);
    game.Do("give CashierTable 1 7 90\nads ready\nwalk 7.6 0.4\nwait 3");
    ASSERT_TRUE(game.WaitUntil([] { return AdsManagerAdmob::instance->IsRewardedAdsReady(); }, 70));
    game.Do("aim CashierForAd\nkey F 0.1\nwait 7");
    // Hiring through an ad gives 300 seconds.
    EXPECT_NEAR(Table().cashierTimeLeft, 300, 5);
    // The ad hires for one table only, which leaves the second for the computer.
    EXPECT_FALSE(Store().cashierTables.at(1)->HaveCashierNPC());
    game.Do(
        "cheat level 20\ncheat energy 500\ntap Shop\nwait 1\ntap ManageTab\nwait 0.8\ntap ServicesTab\nwait 0.8\ntap "
        "Cashier/Foot/Buy");
    // False once both tables have their cashier and none is left to hire for.
    EXPECT_FALSE(Store().CheckForCashier());
}

TEST_F(CheckoutTest, ATableMovesOnlyWhileTheShopIsShutAndTakesItsCashierAlong) {
    Store().RegisterCashier(300, 0);
    // Held separately because Table() has nothing to return while the table is being carried.
    const Ref<CashierTable> table = Table();
    // Holding the key for 1.1 seconds is the attempt to lift the table, which an open shop
    // refuses.
    game.Do("walk -3.3 6.6\naim -3.8 0.8 5.4\nkey F 1.1");
    EXPECT_EQ(game.Toast(), LocalizedString("cantPickTable").Get());
    Store().SetStoreOpen(false);
    game.Do("wait 1\nkey F 1.1\nwait 0.3");
    EXPECT_TRUE(Store().cashierTables.empty());
    // The cashier leaves the scene with the table and must be back as soon as it is put down.
    EXPECT_FALSE(table->cashierNPC->wardrobe->Live());
    game.Do("aim -0.5 0 7\nwait 1\ntap placeString\nwait 1\ncheck");
    ASSERT_EQ(Store().cashierTables.size(), 1u);
    EXPECT_TRUE(table->cashierNPC->wardrobe->Live());
}

TEST_F(CheckoutTest, AShopperWhoseShelfIsCarriedOffGoesToAnother) {
    const Ref<NPC> npc = Refs().gameManager->SpawnNpc();
    game.Frames();
    // Shoppers head for the unit that was displayed last.
    const Item& last = *Store().GetDisplayedItems().back();
    // Replaces the wish after the first frame, then restarts the search so that the customer sets
    // out for the new product.
    npc->wantedItems = {{last.productData, 1}};
    npc->ChangeState(*npc->searchItemState);
    const Ref<Container> shelf = last.container;
    Refs().player->transform->SetPosition(shelf->getItemPosition->Position() - kForward);
    // Addresses are compared to make sure that the very shelf the shopper is heading for was
    // lifted.
    ASSERT_EQ(&game.Lift<Container>("Shelf"), &*shelf);
    // Had the shopper already taken the unit, lifting the shelf would prove nothing.
    ASSERT_TRUE(npc->collectedItems.empty());
    EXPECT_TRUE(game.WaitUntil([] { return Table().customerReady; }, 40));
    game.Do("check");
}

TEST_F(CheckoutTest, ThePlayerPushesThroughAQueueThatStandsInTheWay) {
    QueueUp(4);
    // Between the last two in the queue, who stand too close together for the player to pass between.
    const Vec3 gap = (Table().QueueSlot(2).Position() + Table().QueueSlot(3).Position()) / 2.f;
    // Points across the line towards the player's side of the counter. Being of length 1, it turns
    // the dot product below into a distance.
    const Vec3 across = Normalized(Table().playerPos->Position() - Table().QueueSlot(0).Position());
    // Starts one unit before the gap.
    Refs().player->transform->SetPosition(gap - across);
    Face(game, EulerAngles(LookRotation(across)).y, 0);
    game.Do("key W 3\nwait 0.3");
    // From -1 the player has to get beyond 0.6, so merely leaning against the customers is not
    // enough.
    EXPECT_GT(glm::dot(Refs().player->transform->Position() - gap, across), 0.6f);
    EXPECT_EQ(Table().Queue().size(), 4u);
    game.Do("check");
}

TEST_F(CheckoutTest, AQueueMovingUpStepsRoundACartonPutDownOnAPlace) {
    const std::vector<Ref<NPC>> queue = QueueUp(4);
    // Read before the carton arrives, since the slots may be laid out differently around it.
    const Vec3 place = Table().QueueSlot(2).Position();
    game.Do(fmt::format("give Beans {} {}\nwait 1", place.x, place.z));
    // Taking the first customer out makes the other three move up past the carton.
    Table().RemoveCustomerFromQueue(*queue.front());
    queue.front()->MoveToDespawn();
    // Customers on the move may be anywhere, so positions are judged only after all have stopped.
    ASSERT_TRUE(game.WaitUntil([] { return std::ranges::none_of(Table().Queue(), Walking); }, 30));
    for (Ref<NPC> npc : Table().Queue()) EXPECT_EQ(InTheWay(npc->transform->Position()), "") << npc->queueIndex;
}

// One room for the queue tests: where the table stands and the commands that add furniture. The
// name becomes part of the test's name.
struct Furnishing {
    const char* name;
    layout::Spot table;
    const char* furniture = "";
};

class QueueTest : public CheckoutTest, public testing::WithParamInterface<Furnishing> {
protected:
    // Two customers whose centres are less than twice this apart would overlap.
    static constexpr float kCustomerRadius = 0.25f;

    /// Puts the table and the furniture in their places, and fills the shelves.
    void Furnish() {
        // No level-up pauses the game.
        Refs().storeDatabase->SetLevel(40);
        // The table is moved first, so that the furniture arrives in a room already arranged
        // around it.
        Table().transform->SetPose(GetParam().table.position, GetParam().table.Rotation());
        game.Do(std::string(GetParam().furniture) + "\nfill\nwait 1.5");
    }
};

TEST_P(QueueTest, FoldsIntoTheRoomAndIsServed) {
    Furnish();
    while (Refs().gameManager->SpawnNpc()) game.Wait(0.5f);
    // Spawning goes on until no further customer is given, and all of them must end up in the
    // line.
    ASSERT_TRUE(game.WaitUntil([] { return Table().Queue().size() == 14; }, 60));
    // Slot 0, at the counter itself, serves only as the neighbour of slot 1.
    for (int i = 1; i < 14; ++i) {
        const Vec3 slot = Table().QueueSlot(i).Position();
        EXPECT_EQ(InTheWay(slot), "") << i;
        EXPECT_TRUE(Store().IsInBoundary(slot)) << i;
        // More than the 0.5 that two bodies take up, which leaves some room between neighbours.
        EXPECT_GT(glm::distance(slot, Table().QueueSlot(i - 1).Position()), 0.7f) << i;
    }
    // Once all have come to a stand, nobody is inside anybody else, nor inside a carton or furniture.
    EXPECT_TRUE(game.WaitUntil([] { return std::ranges::none_of(Table().Queue(), Walking); }, 30));
    const auto& queue = Table().Queue();
    for (size_t i = 0; i < queue.size(); ++i) {
        const Vec3 spot = queue[i]->transform->Position();
        EXPECT_EQ(InTheWay(spot), "") << i;
        // Compares each pair once, and not only neighbours, because a folded line can come close
        // to itself.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GE(glm::length(Flat(spot - queue[j]->transform->Position())), 2 * kCustomerRadius)
                << j << " and " << i;
        }
    }
    EXPECT_TRUE(game.WaitUntil([] { return Table().customerReady; }, 30));
    game.Wait(1.5f);
    // Ready for checkout also has to mean standing at the counter, not waiting somewhere along the
    // line.
    EXPECT_LT(glm::distance(Table().Queue().front()->transform->Position(), Table().QueueSlot(0).Position()), 0.6f);
    Store().RegisterCashier(300, 0);
    // The whole line is served, which shows that no fold shuts a customer in.
    EXPECT_TRUE(Sells(14, 150));
    game.Do("wait 65\ncheck");
}

const Furnishing kFurnishings[] = {
    {"AsItComes", layout::kCashierTable},
    {"IntoACorner", {{1.85f, 0, 4.25f}, 90}},
    {"FacingAWallAndAShelfToo", {{-5.85f, 0, 6}, 0}, "give Shelf 2.7 7 90"},
    {"NarrowAisle", layout::kCashierTable, "give Shelf -0.5 8 0\ngive Shelf -0.5 9.3 180"},
    // Clear of the glass by a body's width, or the till would be sealed off from the door.
    {"WalledIn", {{-5.85f, 0, 4.15f}, 270}, "give Shelf -4.4 4.5 90"},
    {"PastACarton", layout::kCashierTable, "give Beans -1.35 5.94"},
};
INSTANTIATE_TEST_SUITE_P(Checkout, QueueTest, testing::ValuesIn(kFurnishings),
                         [](const auto& run) { return run.param.name; });

/// The rooms where the queue folds past the faces of shelves.
class QueuePastShelvesTest : public QueueTest {};

// Stands a queue in the room, finds the products whose shelf spot lies next to it, and sends four
// shoppers for exactly those. It then samples the scene ten times a second until each of them has
// joined the queue, measuring the distance whenever one is at a shelf.
TEST_P(QueuePastShelvesTest, ShoppersAtAFaceKeepClearOfAQueueFoldedPastIt) {
    Furnish();
    constexpr int kQueued = 10;
    QueueUp(kQueued);
    // The faces whose spot a queued customer stands on or beside: shoppers go to the unit of a product shown last.
    std::set<ProductSO*> crowded;
    for (Ref<Item> unit : Store().GetDisplayedItems()) {
        const Vec3 spot = Errand{unit->area, unit->productData, 1}.StandingSpot();
        const bool pastIt = std::ranges::any_of(Table().Queue(), [&](Ref<NPC> queued) {
            // Within 1 unit, that is two body widths between the centres.
            return glm::length(Flat(spot - queued->transform->Position())) < 4 * kCustomerRadius;
        });
        if (pastIt) {
            // Later units of a product overrule earlier ones through insert and erase, so the last
            // one displayed decides, as it does for a shopper.
            crowded.insert(unit->productData);
        } else {
            crowded.erase(unit->productData);
        }
    }
    ASSERT_FALSE(crowded.empty()) << "the queue folds past no face";
    std::vector<Ref<NPC>> shoppers;
    // Goes round the set until there are four shoppers, so a single crowded product is wanted by
    // all of them. An empty set would have nothing to point at, hence the assertion before.
    for (auto wish = crowded.begin(); shoppers.size() < 4; ++wish) {
        if (wish == crowded.end()) wish = crowded.begin();
        const Ref<NPC> npc = shoppers.emplace_back(Refs().gameManager->SpawnNpc());
        game.Frames();
        npc->wantedItems = {{*wish, 1}};
    }
    // The queue moves up, so that whoever waits for a face gets it in the end.
    Store().RegisterCashier(300, 0);
    // Every shopper at a face keeps a body's width from every queued customer who has come to a stand.
    int reached = 0;
    // Set once a shopper is seen in the queue and never cleared, so it still counts after the
    // shopper has left.
    std::vector<bool> queued(shoppers.size());
    // At most 1500 steps of 0.1 seconds, or 150 seconds.
    for (int step = 0; step < 1500 && std::ranges::count(queued, false) > 0; ++step) {
        game.Wait(0.1f);
        for (size_t i = 0; i < shoppers.size(); ++i) {
            const Ref<NPC> shopper = shoppers[i];
            // A shopper who was served and has gone leaves an empty Ref.
            if (!shopper) continue;
            if (shopper->queueIndex != NPC::kNotQueued) queued[i] = true;
            if (!shopper->GetCurrentState().As<NPCCollect>()) continue;
            // Counts samples, not shoppers. It proves at the end that the distance was measured at
            // all.
            ++reached;
            for (Ref<NPC> waiting : Table().Queue()) {
                // Someone still moving up may pass close by for a moment, which is allowed.
                if (Walking(waiting)) continue;
                const float apart = glm::length(Flat(shopper->transform->Position() - waiting->transform->Position()));
                ASSERT_GE(apart, 2 * kCustomerRadius) << "shopper " << i << " and queued " << waiting->queueIndex;
            }
        }
    }
    EXPECT_GT(reached, 0);
    EXPECT_EQ(std::ranges::count(queued, false), 0) << "shoppers still shopping";
    game.Do("check");
}

INSTANTIATE_TEST_SUITE_P(Checkout, QueuePastShelvesTest,
                         testing::Values(Furnishing{"AlongAShelf", layout::kCashierTable, "give Shelf 0.25 5.25 0"},
                                         Furnishing{"PastAShelfAfterATurn", layout::kCashierTable,
                                                    "give Shelf -0.5 8 0\ngive Shelf 3.3 7.1 270"}),
                         [](const auto& run) { return run.param.name; });

}  // namespace
}  // namespace sl
