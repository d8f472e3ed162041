/*
 * Checks the shop as a building: which rooms can be walked to, when doors open, and what turning
 * the open sign and renaming the store set off. Reachability is mostly asked of the navigation
 * rather than walked, so buying a section has to change the paths as well as the walls. Doors are
 * also tried with bare figures that carry a customer's tag and layer. Where the sign needs a
 * checkout, the list of cashier tables is swapped around the calls and put back afterwards.
 */
#include "content/level/Layout.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Door.h"
#include "game/world/MapGeometry.h"
#include "game/world/StoreProperties.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

MapGeometry& Building() {
    return *Refs().storeProperties->mapGeometry;
}

bool CanWalk(Vec3 from, Vec3 to) {
    const auto path = Navigation::FindPath(from, to);
    // A path may end short of its goal, so its last point is compared too. That point is flattened
    // and `to` is not, so `to` has to lie at height zero.
    return !path.empty() && glm::distance(Flat(path.back()), to) < 0.1f;
}

/// Just enough of a customer for a door to notice.
GameObject& CustomerAt(Vec3 position) {
    // Made 5 m above its place and lowered at the end, so that it meets a door only when its
    // layer, tag and body are complete.
    GameObject& customer = Scene::Current().Root().AddChild("Visitor", position + kUp * 5.f);
    customer.SetLayer(layer::kNPC);
    customer.tag = tag::kCustomer;
    customer.Add<CapsuleCollider>(0.25f, 1.7f, kUp * 0.85f);
    customer.Add<Rigidbody>().SetKinematic(true);
    customer.transform->SetPosition(position);
    return customer;
}

TEST(ShopBuilding, SectionsAreWalledOffUntilBoughtAndStayOpen) {
    WholeGame game;
    game.Do("bot start");
    const Vec3 street = layout::kCustomerSpawns[0].position;
    for (size_t owned = 0; owned < layout::kSections.size(); ++owned) {
        const Vec3 room = layout::kSections[owned].Center();
        EXPECT_FALSE(CanWalk(street, room)) << owned;
        // The first number is how many shop sections are owned, the second how many storage
        // sections. With `owned` at 0, section 0 is shut before this and open after.
        game.Do(fmt::format("sections {} 0\nwait 0.5", owned + 1));
        EXPECT_TRUE(CanWalk(street, room)) << owned;
    }
    game.Do("relaunch\nwait 0.5");
    // Customers give up on a longer walk.
    constexpr float kLongestWalk = 35;
    for (const layout::Spot& spawn : layout::kCustomerSpawns) {
        for (const float x : {layout::kShop.west + 1.5f, layout::kShop.east - 1.5f}) {
            EXPECT_LT(Navigation::PathLength(spawn.position, {x, 0, layout::kShop.north - 1.5f}).value(), kLongestWalk);
        }
    }
    EXPECT_TRUE(Building().storageDoor[0]->locked);
}

TEST(ShopBuilding, TheStockRoomOpensToATapOnceItIsOwned) {
    WholeGame game;
    game.Do("bot start\nwalk 0 4\nwalk -5 7.2\naim -7.1 1.5 7\nkey F\nwait 1");
    const Door& door = *Building().storageDoor[0];
    EXPECT_FALSE(door.opened);
    EXPECT_EQ(game.State()["toast"].String(), LocalizedString("doorIsLocked").Get());

    // The aim is unchanged, so the same key that brought the refusal now opens the door.
    game.Do("sections 0 1\nkey F\nwait 1.5");
    EXPECT_FALSE(Refs().storeProperties->gameObject->GetInChildren<DoorLockedLabel>());
    game.Do("walk -10 7.2\nwait 2");
    EXPECT_TRUE(door.opened);
    EXPECT_TRUE(CanWalk(layout::kStarterRoom.Center(), layout::kStorageSections[0].Center()));
    EXPECT_FALSE(CanWalk(layout::kStarterRoom.Center(), layout::kStorageSections[1].Center()));
}

TEST(ShopBuilding, CustomersOpenEveryDoorThatIsNotLocked) {
    WholeGame game;
    game.Do("bot start\nwait 1");
    const auto entrance = Refs().storeProperties->gameObject->GetInChildren<AutomaticDoubleDoor>();
    EXPECT_FALSE(entrance->opened);
    GameObject &first = CustomerAt(layout::kEntrance.position), &second = CustomerAt(layout::kEntrance.position);
    game.Wait(0.2f);
    // One of two customers vanishing in the doorway must not shut the door on the other.
    Destroy(first);
    game.Wait(0.2f);
    EXPECT_TRUE(entrance->opened);
    Destroy(second);
    game.Wait(0.3f);
    EXPECT_FALSE(entrance->opened);

    // Reopened halfway shut, the leaves stay out of their frame.
    CustomerAt(layout::kEntrance.position);
    CustomerAt(layout::kDeliveryDoor.position);
    game.Wait(1.5f);
    EXPECT_EQ(entrance->leftDoor->LocalPosition(), (Vec3{0.05f, 0, entrance->maxPos}));
    EXPECT_FALSE(Building().storageDoor[1]->opened);
    // The customer at this door has been standing there since before it was unlocked, and does not
    // have to step up again.
    game.Do("sections 0 1\nwait 0.2");
    EXPECT_TRUE(Building().storageDoor[1]->opened);
}

TEST(ShopBuilding, TheBoardTurnsOnlyWhileThereIsACheckout) {
    WholeGame game;
    game.Do("bot start");
    StoreProperties& store = *Refs().storeProperties;
    std::vector<bool> raised;
    store.onStoreOpen.Subscribe(store, [&](bool isOpen) { raised.push_back(isOpen); });
    // An unchanged state raises nothing, and without a table the board stays as it is, even when
    // asked to shut: five requests, two events.
    const struct {
        size_t tables;
        bool asked, result;
    } steps[] = {{0, true, false}, {1, true, true}, {1, true, true}, {0, false, true}, {1, false, false}};
    for (const auto& step : steps) {
        // Empty references are enough, because the call needs no more than their number; the real
        // tables are back before a frame runs.
        auto tables = std::exchange(store.cashierTables, std::vector<Ref<CashierTable>>(step.tables));
        store.SetStoreOpen(step.asked);
        store.cashierTables = tables;
        EXPECT_EQ(store.isOpened, step.result);
    }
    EXPECT_EQ(raised, (std::vector{true, false}));
}

TEST(ShopBuilding, EveryFifteenthTurnOfTheBoardOffersAnInterstitialUnlessSwitchedOff) {
    WholeGame game;
    game.Do("bot start\nads ready");
    StoreProperties& store = *Refs().storeProperties;
    int ads = 0;
    AdsManagerAdmob::instance->onIntertitialShowed.Subscribe(store, [&] { ++ads; });
    const auto turn = [&](int times, size_t tables = 1) {
        EXPECT_TRUE(game.WaitUntil([] { return AdsManagerAdmob::instance->IsIntertitialAdsReady(); }, 70));
        auto present = std::exchange(store.cashierTables, std::vector<Ref<CashierTable>>(tables));
        for (int i = 0; i < times; ++i) store.SetStoreOpen(!store.isOpened);
        store.cashierTables = present;
        game.Wait(8);
        return std::exchange(ads, 0);
    };
    // 14 turns bring nothing. After the three refused ones a single turn makes 15 and brings the
    // first ad, and 15 more make 30 and bring the second.
    EXPECT_EQ(turn(14), 0);
    // Refused for want of a checkout, so not counted.
    EXPECT_EQ(turn(3, 0), 0);
    EXPECT_EQ(turn(1), 1);
    EXPECT_EQ(turn(15), 1);
    Tuning().openCloseStoreInterInterval = 0;
    EXPECT_EQ(turn(30), 0);
}

TEST(ShopBuilding, BothSignsFollowTheStoresName) {
    WholeGame game;
    game.Do("bot start");
    // Text that looks like a tag must stay as typed on both signs.
    Refs().storeDatabase->UpdateStoreName("Ada's <b>", true);
    EXPECT_EQ(Building().storeNameLabel1->GetText(), "Ada's <b>");
    EXPECT_EQ(Building().storeNameLabel2->GetText(), "Ada's <b>");
}

}  // namespace
}  // namespace sl
