/*
 * Plays the upkeep of the shop in a whole running game: litter, the bin, the mop, fires and
 * extinguishers. The tests mix commands given through Do, which walk, aim and tap as a player
 * would, with direct changes to objects that shorten a wait or force a state. Time passes only
 * through waits and commands, so their lengths are part of what is tested. Several tests restart
 * the game to see what its saved records bring back, and must look objects up afresh afterwards.
 */
#include "engine/render/Outline.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/ItemSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/NPC.h"
#include "game/world/CleaningBucket.h"
#include "game/world/FireExtinguisher.h"
#include "game/world/FireExtinguisherRack.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "game/world/TrashBin.h"
#include "playtest/Mishaps.h"
#include "playtest/Steering.h"
#include "playtest/Stocking.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

struct Upkeep : testing::Test, WholeGame {
    Upkeep() {
        Do("bot start");
        Refs().saveManager->cleaningTutShown = Refs().saveManager->fireTutShown = true;
    }
    // GoogleTest calls this even when an ASSERT has cut the test short, and before the fixture and
    // its game are destroyed, so the check still has a live game to look at.
    void TearDown() override { Do("check"); }

    static StoreProperties& Store() { return *Refs().storeProperties; }
    template <class T>
    static T& Find(std::string_view name) {
        return *FindInWorld(name)->Get<T>();
    }
    // An ASSERT in a helper leaves only the helper. After a failed pick-up the calling test still
    // goes on.
    void PickUp(const std::string& name) {
        Do("walk " + name + "\naim " + name + "\ntap Interact\nwait 0.6");
        ASSERT_TRUE(Refs().player->pickupObject) << name;
    }
    void Restart() {
        Relaunch();
        Do("bot start");
    }
};

// One piece of litter lies there throughout and a second comes and goes. Two pieces give a score
// of 96 and one gives 98, so each costs 2 points, and each way of losing the second must give its
// 2 points back exactly once.
TEST_F(Upkeep, LitterLeavesTheScoreHoweverItGoes) {
    const std::function<void(Trash&)> ways[] = {
        [](Trash& trash) { trash.timeToAutoClean = 1; },
        [](Trash& trash) {
            trash.transform->SetPosition({3, 0.2f, 0});
        },
        [](Trash& trash) { trash.health = 1, Ignite(trash).power = 10; },
        [](Trash& trash) { Destroy(trash.gameObject); },
        [](Trash& trash) { trash.transform->SetPosition(Store().trashBin->cap->Position() + kUp * 0.3f); },
        [](Trash& trash) { Refs().player->PickUp(trash), trash.timeToAutoClean = 1; },
    };
    DropLitter({1, 0, 8});
    for (const auto& way : ways) {
        const Ref<Trash> trash = DropLitter({0, 0, 7});
        Frames();
        ASSERT_EQ(Store().storeCleanPoint.Value(), 96);
        way(*trash);
        Wait(3.7f);
        // The Ref turns false once the litter is destroyed. The pointer difference printed on
        // failure is the index of the way that failed.
        EXPECT_FALSE(trash) << &way - ways;
        EXPECT_EQ(Store().storeCleanPoint.Value(), 98) << &way - ways;
        EXPECT_TRUE(Store().burning.empty());
    }
    // In the last way the litter vanished out of the player's hand, which must not leave the
    // player stuck in an interaction.
    EXPECT_FALSE(Refs().player->interacting);
}

TEST_F(Upkeep, LitterKeepsItsTimeAcrossARestartAndStandsOutInTheMorning) {
    DropLitter({0, 0, 7}).timeToAutoClean = 100;
    Trash& swept = DropLitter({1, 0, 7});
    Frames();
    swept.OnClean();
    Restart();
    ASSERT_EQ(Store().trashes.size(), 1u);
    // Accepts 90 to 100: the countdown may have run on for some seconds, but has to continue from
    // the 100 set above.
    EXPECT_NEAR(Store().trashes[0]->timeToAutoClean, 95, 5);
    Refs().daynightManager->dayNightCycleVipPro->dayChange.Raise();
    EXPECT_TRUE(Store().trashes[0]->outline->Enabled());
}

TEST_F(Upkeep, TheBinTakesWhatIsAimedAtItButOnlyOneThingASecond) {
    int recycled = 0;
    TrashBin& bin = *Store().trashBin;
    bin.getTrash.Subscribe(bin, [&] { ++recycled; });
    // The commands find their targets by name, so the litter needs one that nothing else answers
    // to.
    DropLitter({0, 0, 5}).gameObject->name = "Litter";
    PickUp("Litter");
    Do("walk TrashBin\naim TrashBin\nwait 3\ntap throwString\nwait 1.6");
    EXPECT_EQ(recycled, 1);
    EXPECT_TRUE(Store().trashes.empty());

    // Both boxes are dropped over the bin at the same time, yet 0.9 seconds is too short for two,
    // so the count goes from 1 to 2 and not to 3.
    for (const float height : {0.1f, 0.9f}) {
        Refs()
            .storeDatabase->GetItem("Box20x20x20")
            .Spawn(bin.cap->Position() + kUp * height, {})
            ->Get<Pickable>()
            ->GiveBody();
    }
    Wait(0.9f);
    EXPECT_EQ(recycled, 2);
}

TEST_F(Upkeep, TheMopWipesWhatItIsAimedAtAndGoesBackIntoItsBucket) {
    Do("give CleaningKit 1 6");
    const Ref<Trash> trash = DropLitter({-1, 0, 7});
    trash->gameObject->name = "Litter";
    PickUp("CleaningKit");
    Do("walk Litter\naim Litter\nwait 0.5");
    // Aiming alone must not clean; it takes the tap that follows.
    EXPECT_FALSE(trash->IsCleaned());
    Do("tap clean\nwait 1");
    EXPECT_FALSE(trash);
    EXPECT_NE(ErrorOf("tap clean"), "") << "the stroke is not over";
    Do("wait 0.8\ntap clean\nwalk CleaningKit\naim CleaningKit\nwait 0.3\ntap put");

    // While it is still on its way in.
    Restart();
    // The mop was saved before it had settled, and must still count as being in its bucket.
    EXPECT_FALSE(Find<CleaningBucket>("CleaningBucket").HaveRoom());
    PickUp("CleaningMop");
    Restart();
    EXPECT_TRUE(Find<CleaningBucket>("CleaningBucket").HaveRoom());
    // Saved while in the player's hand, the mop comes back as a loose object without a parent, and
    // its place in the bucket stays free.
    EXPECT_FALSE(FindInWorld("CleaningMop")->Parent());
}

// The records are written over at each save, so a save after an earlier one must still see what has been taken out.
TEST_F(Upkeep, AMopOrATankTakenOutAfterASaveIsNotSavedInItsPlace) {
    Do("give CleaningKit 1 6");
    Refs().saveManager->WorldRecord();
    PickUp("CleaningMop");
    Restart();
    EXPECT_TRUE(Find<CleaningBucket>("CleaningBucket").HaveRoom()) << "the mop is back, and another lies loose";

    Refs().saveManager->WorldRecord();
    PickUp("Slot2/FireExtinguisher");
    Restart();
    // The path asks for a tank inside the slot, so one that lies loose does not match it.
    EXPECT_FALSE(FindInWorld("Slot2/FireExtinguisher")) << "the tank is back, and another lies loose";
}

TEST_F(Upkeep, AFireRaisesTheAlarmAndIsPutOutByTouch) {
    Placeable& shelf = StandFurniture("Shelf", {{0, 0, 9}, 180});
    const Ref<FireObject> fire = Ignite(shelf);
    // The alarm is bracketed: not yet after 3.8 seconds, but raised by 4.2.
    Wait(3.8f);
    EXPECT_TRUE(Store().burning.empty());
    Wait(0.4f);
    EXPECT_EQ(Store().burning.size(), 1u);

    PickUp("Slot2/FireExtinguisher");
    Do("walk Shelf\naim Shelf\ntap openString");
    const float power = fire->power;
    Wait(1);
    // The jet takes 3 off the fire's power in a second. The starting power is read after the valve
    // opens, so the walk and the aiming do not count.
    EXPECT_NEAR(fire->power, power - 3, 0.1f);
    ASSERT_TRUE(WaitUntil([&] { return !fire; }, 10));
    EXPECT_TRUE(Store().burning.empty());
    EXPECT_EQ(shelf.health, shelf.maxHealth);

    // Slot1 still holds its full tank, so the used one goes into the free Slot2 although Slot1 is
    // aimed at. After the restart Slot1 reads 100 and Slot2 the fuel that was left.
    Do("tap closeString\nwalk FireExtinguisherRack\naim Slot1\nwait 0.3");
    const float fuel = Refs().player->pickupObject.As<FireExtinguisher>()->maxFuel;
    EXPECT_LT(fuel, 99);
    Do("tap put");
    Restart();
    EXPECT_EQ(Find<FireExtinguisher>("Slot1/FireExtinguisher").maxFuel, 100);
    EXPECT_EQ(Find<FireExtinguisher>("Slot2/FireExtinguisher").maxFuel, fuel);
}

TEST_F(Upkeep, AnOpenTankThatIsLetGoSkidsUntilItIsEmpty) {
    Do("give FireExtinguisher 0 0");
    FireExtinguisher& tank = Find<FireExtinguisher>("FireExtinguisher");
    const Vec3 start = tank.transform->Position();
    // Despite its name, maxFuel is what remains in the tank: it falls as the tank sprays. One unit
    // is gone within the 1.1 seconds waited below, after which the valve no longer opens.
    tank.maxFuel = 1;
    tank.SetValve(true);
    Wait(1.1f);
    EXPECT_GT(glm::distance(tank.transform->Position(), start), 0.7f);
    tank.SetValve(true);
    EXPECT_FALSE(tank.IsOpened());
}

TEST_F(Upkeep, AShopLeftToBurnLosesTwoShelvesAndCalmsDown) {
    Do("stage stocked");
    // This is a copy, so its entries can still be asked about after the store has dropped the
    // burnt shelves from its own list.
    const auto shelves = Store().containersList;
    // Puts the second shelf 1.9 to the right of the first, near enough for the fire to spread to
    // it within the 30 seconds.
    shelves[1]->transform->SetPosition(shelves[0]->transform->Position() + kRight * 1.9f);
    Ignite(*shelves[0]);
    Wait(30);
    EXPECT_EQ(Store().burning.size(), 2u);
    // With a single point of health left, the burning shelves are used up within the next 1.1
    // seconds.
    for (const auto& shelf : shelves) shelf->health = 1;
    Wait(1.1f);
    EXPECT_FALSE(shelves[0] || shelves[1]);
    EXPECT_TRUE(Store().burning.empty());
    EXPECT_TRUE(Store().GetDisplayedItems().empty());
}

TEST_F(Upkeep, ASmokerStartsTheFireThatIsDue) {
    Do("stage stocked");
    Refs().daynightManager->SetDays(8);
    Store().hardPointForFire = 0;
    // Nothing here lights anything, so fireToday has to be set by the game itself within 90
    // seconds.
    EXPECT_TRUE(WaitUntil([] { return Store().fireToday; }, 90));
}

TEST_F(Upkeep, TheQueueFleesAFireAndComesBackOnceItIsOut) {
    Do("stage stocked");
    Ref<NPC> first;
    // Polled until somebody has queue index 0. The Ref then keeps following that same customer,
    // whatever their index becomes during the flight.
    const auto findFirst = [&] {
        Scene::Current().Root().ForEach<NPC>([&](NPC& npc) {
            if (npc.queueIndex == 0) first = npc;
        });
        return bool(first);
    };
    // Nobody scans, so whoever is first waits at the counter.
    ASSERT_TRUE(WaitUntil(findFirst, 90));
    // Leaves time to reach the counter, since the place noted next is where the customer must
    // return to.
    Wait(12);
    const Vec3 place = first->transform->Position();
    FireObject& fire = Ignite(*Store().containersList[0]);
    fire.power = 10;
    Wait(8);
    EXPECT_FALSE(Store().IsInBoundary(first->transform->Position()));
    fire.power = 0;
    fire.Extinguish();
    Wait(15);
    EXPECT_LT(glm::distance(first->transform->Position(), place), 0.4f);
}

}  // namespace
}  // namespace sl
