/*
 * Takes a whole game through its objectives, mostly by raising the events that goals listen for
 * instead of playing them out. Oblige does the deed for the current goal, while LoadObjectiveSave
 * with FirstIndexOf jumps straight to a goal of one kind. The tests then look at the index, the
 * rewards, the texts and the reminder panel, some of them after a relaunch. Two tests walk the
 * objectives of every journey as data, to check their required levels and their texts.
 */
#include <gmock/gmock.h>

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/computer/Services.h"
#include "game/computer/StorePanel.h"
#include "game/core/ItemSO.h"
#include "game/core/LicenseSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/progression/Goals.h"
#include "game/progression/ObjectiveManager.h"
#include "game/world/Deliverer.h"
#include "game/world/StoreProperties.h"
#include "support/WholeGame.h"

namespace sl {

namespace {

// Looked up at each call, so after a relaunch it gives the manager of the new run. References
// taken from it earlier should not be used past that point.
ObjectiveManager& Manager() {
    return *Refs().objectiveManager;
}

// Gives the number of objectives when the active journey has none of this Kind, so callers need a
// kind that the journey contains.
template <class Kind>
int FirstIndexOf() {
    const auto& objectives = Manager().ActiveJourney().objectives;
    return int(std::ranges::find_if(objectives, [](auto goal) { return bool(goal.template As<Kind>()); }) -
               objectives.begin());
}

/// Does once what the current goal asks for.
void Oblige() {
    // The goal is taken once, before anything is raised. An event that moves the journey on
    // therefore cannot make a later line answer for the next goal as well.
    const Ref<Objective> goal = Manager().GetCurrentObjective();
    StoreDatabase& database = *Refs().storeDatabase;
    if (goal.As<CheckoutProcess>()) Refs().storeProperties->cashierTables.at(0)->paymentSuccess.Raise();
    if (goal.As<OrderAProduct>()) Refs().deliverer->delivered.Raise(ItemType::Product);
    if (goal.As<OrderFurniture>()) Refs().deliverer->delivered.Raise(ItemType::Furniture);
    if (goal.As<BuyLicense>()) database.onLicenseUnlock.Raise();
    if (goal.As<BuySection>()) database.onSectionUnlock.Raise();
    if (goal.As<UseGarbageCollection>()) Refs().globalEvent->onUsingGarbageCollection.Raise();
    if (goal.As<UseHireCashier>()) Refs().globalEvent->onUsingHireCashier.Raise();
    // Only the event is raised with the level that the goal wants; the store's own level is not
    // set here.
    if (const auto level = goal.As<ReachStoreLevelObjective>())
        database.onLevelUpdate.Raise(level->requiredStoreLevel, 0);
}

TEST(Objectives, EachGoalPaysOnceAndTheEndOutlastsARelaunch) {
    WholeGame game;
    game.Do("ads none\nstage stocked");
    const auto& goals = Manager().ActiveJourney().objectives;
    EXPECT_EQ(Manager().journeys.at(1)->objectives.size(), goals.size()) << "they share the table of rewards";
    int energy = Refs().storeDatabase->energy;
    for (int index = Manager().CurrentIndex(); index < int(goals.size()); ++index) {
        const auto counting = goals[index].As<CountingObjective>();
        // A counting goal takes as many deeds as its target and any other goal takes one. The
        // index is checked before each deed, so a goal with a target of 2 that ended after the
        // first would fail here.
        for (int deed = 0; deed < (counting ? counting->target : 1); ++deed) {
            ASSERT_EQ(Manager().CurrentIndex(), index);
            Oblige();
        }
        // The expected total grows inside the assertion, by this goal's reward, so taking the
        // check out would also stop the sum that the end of the test relies on.
        ASSERT_EQ(Refs().storeDatabase->energy, energy += goals[index]->energyReward);
    }
    game.Do("relaunch\nbot start");
    EXPECT_EQ(Manager().objectiveTitle->GetText(), "Objective");
    // The total must be the same after loading, so a finished journey pays nothing again.
    EXPECT_EQ(Refs().storeDatabase->energy, energy);
}

TEST(Objectives, ACountTakesOnlyItsOwnKindAndIsKeptAcrossARelaunch) {
    WholeGame game;
    game.Do("ads none\nstage stocked");
    // The current goal wants two deliveries of another kind. If furniture counted too, this and
    // Oblige would complete it and the text would not end in 1/2.
    Refs().deliverer->delivered.Raise(ItemType::Furniture);
    Oblige();
    game.Do("relaunch\nbot start");
    EXPECT_THAT(Manager().objectiveText->GetText(), testing::EndsWith("1/2"));
}

TEST(Objectives, ALevelThatIsReachedAlreadyCountsAfterAMoment) {
    WholeGame game;
    game.Do("ads none\nstage stocked");
    // The level is reached before the goal is loaded, so no level event arrives while the goal is
    // current and it has to look at the level for itself.
    Refs().storeDatabase->SetLevel(2);
    const int index = FirstIndexOf<ReachStoreLevelObjective>();
    Manager().LoadObjectiveSave(index, 0);
    // The goal still stands after 0.9 seconds and is done by 1.1, so the moment is about one
    // second long.
    EXPECT_EQ(game.Do("wait 0.9\nstate")["objective"].Int(), index);
    EXPECT_EQ(game.Do("wait 0.2\nstate")["objective"].Int(), index + 1);
}

TEST(Objectives, NoJourneyAsksForAPurchaseBeforeTheLevelThatOffersIt) {
    WholeGame game;
    const StoreDatabase& database = *Refs().storeDatabase;
    const GameObject& root = Scene::Current().Root();
    for (const Ref<ObjectiveConfigs>& journey : Manager().journeys) {
        // These follow the journey in order. level is what the last level goal asked for, and each
        // purchase goal takes the next entry of its list: the first BuyLicense is matched with
        // entry 1, the second with entry 2, and sections start from entry 0.
        int level = 1, licenses = 1, sections = 0;
        for (const Ref<Objective>& goal : journey->objectives) {
            if (const auto reach = goal.As<ReachStoreLevelObjective>()) level = reach->requiredStoreLevel;
            // A goal that buys nothing needs only level 1, which every player has.
            int needed = 1;
            if (goal.As<BuyLicense>()) needed = database.allLicensesData.at(licenses++)->requiredLevel;
            if (goal.As<BuySection>()) needed = database.allSections.at(sections++)->requiredLevel;
            // Hiring and garbage collection keep their required levels on the services in the
            // scene, so those are read from there and not from the database.
            if (goal.As<UseHireCashier>()) needed = root.GetInChildren<HireCashierService>()->requiredLevel;
            if (goal.As<UseGarbageCollection>()) needed = root.GetInChildren<GarbageService>()->requiredLevel;
            EXPECT_LE(needed, level) << "objective " << goal->gameObject->SiblingIndex();
        }
    }
}

TEST(Objectives, APlayerWhoHasBoughtAheadIsToldWhatLevelToWaitFor) {
    WholeGame game;
    game.Do("ads none\nstage stocked");
    StoreDatabase& database = *Refs().storeDatabase;
    database.SetLevel(2);
    // The next licence is bought before the goal that asks for one is loaded, so the hint has to
    // speak of the one after it, entry 2.
    ASSERT_TRUE(database.PurchaseLicense(*database.allLicensesData.at(1)));
    Manager().LoadObjectiveSave(FirstIndexOf<BuyLicense>(), 0);
    game.Frames();
    EXPECT_THAT(Manager().hintText->GetText(),
                testing::HasSubstr(std::to_string(database.allLicensesData.at(2)->requiredLevel)));
    // Once the level is high enough there is nothing left to wait for, and the hint must name the
    // place to buy instead.
    database.SetLevel(10);
    game.Frames();
    EXPECT_THAT(Manager().hintText->GetText(), testing::HasSubstr("Licenses"));
}

TEST(Objectives, RemindersComeAndGoOnlyAfterTheTutorial) {
    WholeGame game(WholeGame::AsNewPlayer{});
    // Shortened so that a whole cycle takes five seconds: three hidden, then two shown.
    Manager().timerCd = 3;
    Manager().activeTime = 2;
    // Each call moves the game on before it looks, so the waits below add up.
    const auto shownAfter = [&](float seconds) {
        game.Wait(seconds);
        return Manager().reminderPanel->ActiveSelf();
    };
    game.Do("ads none\nbot start");
    // Six seconds is longer than a whole cycle, so a reminder that ran during the tutorial would
    // be seen.
    for (int second = 0; second < 6; ++second) EXPECT_FALSE(shownAfter(1));
    Manager().LoadObjectiveSave(FirstIndexOf<CheckoutProcess>(), 0);
    // Counted from the load, the looks come at 2.9, 3.1, 4.9, 5.5 and 8.2 seconds. The panel is up
    // from 3 to 5 and comes back at 8.
    EXPECT_FALSE(shownAfter(2.9f));
    EXPECT_TRUE(shownAfter(0.2f));
    EXPECT_TRUE(shownAfter(1.8f));
    EXPECT_FALSE(shownAfter(0.6f));
    EXPECT_TRUE(shownAfter(2.7f));
}

TEST(Objectives, TheFurnitureLessonLeadsToTheCartOnce) {
    WholeGame game(WholeGame::AsNewPlayer{});
    game.Do("ads none\nbot start");
    Manager().LoadObjectiveSave(FirstIndexOf<OrderFurniture>(), 0);
    game.Do("tap Shortcuts/Shop\nwait 1");
    // An error is wanted here: while the furniture lesson runs, a product must not be reachable.
    EXPECT_NE(game.ErrorOf("tap Cereal/Foot/Add"), "");
    game.Do("tap FurnitureTab\nwait 0.7\ntap Shelf/Foot/Add\nwait 0.1\ntap Cart\nwait 0.5\ntap Head/Back");
    // Leaving the cart must keep the order in it.
    EXPECT_EQ(Scene::Current().Root().GetInChildren<StorePanel>()->Orders().at(0).itemDataKey, "Shelf");
    // The tap that was refused during the lesson has to work after a relaunch, so the lesson does
    // not come back.
    game.Do("relaunch\nbot start\ntap Shortcuts/Shop\nwait 1\ntap Cereal/Foot/Add");
}

TEST(Objectives, EveryOneHasItsTexts) {
    WholeGame game;
    for (const Ref<ObjectiveConfigs>& journey : Manager().journeys) {
        for (const Ref<Objective>& objective : journey->objectives) {
            // The results are not used. Asking for each text is what lets Localization note a key
            // that it lacks, and MissingKeys is read at the end.
            objective->objectiveDescriptionString.Get();
            objective->hint.Get();
        }
    }
    EXPECT_THAT(Scene::Get<Localization>().MissingKeys(), testing::IsEmpty());
}

}  // namespace

}  // namespace sl
