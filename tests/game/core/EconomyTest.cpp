/*
 * Tests how the store database keeps cash, energy, experience and purchases: rounding, limits,
 * refusals and what is saved. Changes go in through its own methods, and results are read from its
 * fields, the preferences, the level-up panel or the journal. Where a test relaunches the game, it
 * goes through Database() again afterwards, because the object from before the relaunch is gone.
 */
#include <gmock/gmock.h>

#include "game/core/LicenseSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/progression/LevelUpBoxes.h"
#include "game/progression/LevelUpPanel.h"
#include "support/Journals.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::ElementsAre;

class Economy : public testing::Test {
protected:
    Economy() { game.Frames(5); }
    static StoreDatabase& Database() { return *Refs().storeDatabase; }

    WholeGame game;
};

TEST_F(Economy, CashIsRoundedToTheEvenCentAndOnlyForceLeavesDebt) {
    // 0.125 and 0.375 are exact in binary, so 1.125 and 1.375 are true ties and go to the even
    // cent: 1.12 and 1.38. A debt may be reduced without force (-20 to -15) but not deepened. NaN
    // is refused even with force.
    const struct {
        float start, amount;
        bool force, accepted;
        float expected;
    } cases[] = {
        {1, 0.125f, false, true, 1.12f},  {1, 0.375f, false, true, 1.38f}, {9.99f, -10, false, false, 9.99f},
        {9.99f, -10, true, true, -0.01f}, {-20, 5, false, true, -15},      {-20, -5, false, false, -20},
        {5, INFINITY, false, false, 5},   {5, NAN, true, false, 5},
    };
    for (const auto& c : cases) {
        // Set directly, past AddCash, so the stored value does not follow. That is why the
        // preference is compared only after an accepted booking.
        Database().cash = c.start;
        EXPECT_EQ(Database().AddCash(c.amount, "Checkout", false, c.force), c.accepted) << c.start << " + " << c.amount;
        EXPECT_EQ(Database().cash, c.expected) << c.start << " + " << c.amount;
        if (c.accepted) {
            EXPECT_EQ(Prefs().GetFloat("Money"), c.expected);
        }
    }
}

TEST_F(Economy, EnergyIsCappedAndNeverNegative) {
    // One more than the 100 a new game starts with, so it is refused whole and not cut down to
    // zero.
    EXPECT_FALSE(Database().AddEnergy(-101, "SpeedUp"));
    // A plain int sum of 100 and INT_MAX would overflow, so the cap has to take hold before the
    // addition can wrap.
    EXPECT_TRUE(Database().AddEnergy(INT_MAX, "Cheat"));
    EXPECT_EQ(Prefs().GetInt("Energy"), 99999);
}

TEST_F(Economy, ExperienceCrossesSeveralLevelsAndPilesUpAtTheLast) {
    Database().levelExpConfig = {{100}, {200}, {300}};
    std::vector<int> reached;
    Database().onLevelUpdate.Subscribe(Database(), [&](int level, int) { reached.push_back(level); });
    // Level 1 takes 100 of the 350 and level 2 takes 200, which leaves 50 at level 3. Listeners
    // are called once for each level passed.
    Database().AddExp(350);
    EXPECT_THAT(reached, ElementsAre(2, 3));
    EXPECT_EQ(Prefs().GetInt("Exp"), 50);

    // At the last level nothing is taken off: 50 + 1000 stays 1050, although the table's entry
    // says 300.
    Database().AddExp(1000);
    EXPECT_EQ(Prefs().GetInt("StoreLevel"), 3);
    EXPECT_EQ(Prefs().GetInt("Exp"), 1050);
    // A level beyond the table is held to its last entry.
    EXPECT_EQ(game.Do("cheat level 77\nstate")["level"].Int(), 3);
}

TEST_F(Economy, LevelUpPrizesLeftUnclaimedArePaidOnceOnQuitting) {
    const float cash = Database().cash;
    const int energy = Database().energy;
    // Copies: the relaunch takes the tables with it.
    const std::vector<LevelConfig> levels = Database().levelExpConfig;
    // Crossing two levels at once pays the prize of the second; the next one waits behind it.
    Database().AddExp(levels[0].expRequired + levels[1].expRequired);
    game.Wait(0.5f);
    Database().AddExp(levels[2].expRequired);
    ASSERT_TRUE(Refs().uiManager->levelUpPanel->Busy());

    // Both prizes are still unclaimed at this point, one on show and one waiting, and the relaunch
    // must pay the two together.
    game.Do("relaunch\nwait 0.1");
    EXPECT_EQ(Database().cash, cash + float(levels[2].cash + levels[3].cash));
    EXPECT_EQ(Database().energy, energy + levels[2].energy + levels[3].energy);
    EXPECT_FALSE(Refs().uiManager->levelUpPanel->Busy());
    // A second relaunch shows that the paid prizes were struck off, since the cash stays the same.
    game.Do("relaunch\nwait 0.1");
    EXPECT_EQ(Database().cash, cash + float(levels[2].cash + levels[3].cash));
}

TEST_F(Economy, TheLevelUpPanelShowsTheGrowthGridWheneverTheLevelOpensAnything) {
    const auto opens = [](int level, const auto& list) {
        return std::ranges::any_of(list, [level](const auto* entry) { return entry->requiredLevel == level; });
    };
    // Searches the game's own tables for a level with the wanted mix of licence and section. It
    // throws when there is none, so a change to the tables fails the test and does not silently
    // drop a case.
    const auto firstLevel = [&](bool license, bool section) {
        for (int level = 2; level <= 50; ++level) {
            const bool anySection = opens(level, Database().allSections) || opens(level, Database().allStorageSections);
            if (opens(level, Database().allLicensesData) == license && anySection == section) return level;
        }
        throw std::logic_error("the tables have no such level");
    };
    const struct { bool license, section; } cases[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    LevelUpPanel& panel = *Refs().uiManager->levelUpPanel;
    for (const auto& c : cases) {
        const int level = firstLevel(c.license, c.section);
        // Opens the panel for that level directly, without earning any experience.
        panel.OpenLevelUp({level, 1, 1});
        game.Wait(0.5f);
        EXPECT_EQ(panel.licenseBox->gameObject->ActiveSelf(), c.license) << level;
        // The grid and its frame appear for a licence or a section, while the licence box above
        // needs a licence.
        EXPECT_EQ(panel.growthBox->gameObject->ActiveSelf(), c.license || c.section) << level;
        EXPECT_EQ(panel.unlockBox->ActiveSelf(), c.license || c.section) << level;
        panel.Continue();
        // The next panel would queue behind this one while it is still busy.
        ASSERT_TRUE(game.WaitUntil([&] { return !panel.Busy(); }, 5));
    }
}

TEST_F(Economy, PurchasesNeedTheCashAreReportedAndSurviveARelaunch) {
    LicenseSO& license = *Database().allLicensesData[1];
    // A cent more than the 40 a new game starts with.
    license.price = 40.01f;
    EXPECT_FALSE(Database().PurchaseLicense(license));
    license.price = 30;
    // Together with the licence at 30 these use up the 40 exactly, so all three succeed and leave
    // 0.
    Database().allSections[0]->price = Database().allStorageSections[0]->price = 5;
    EXPECT_TRUE(Database().PurchaseLicense(license));
    EXPECT_TRUE(Database().UnlockSection(*Database().allSections[0]));
    EXPECT_TRUE(Database().UnlockStorageSection(*Database().allStorageSections[0]));

    game.Do("relaunch\nwait 0.1");
    EXPECT_EQ(Database().cash, 0);
    // One licence was held before this purchase, hence two.
    EXPECT_EQ(Database().licensesUnlocked.size(), 2u);
    EXPECT_THAT(Database().sectionsUnlocked, ElementsAre(Database().allSections[0]));
    EXPECT_THAT(Database().storageSectionUnlocked, ElementsAre(Database().allStorageSections[0]));

    const auto journal = game.DataDir() / "analytics.jsonl";
    // One from the first launch and one from the relaunch, both in the same journal.
    EXPECT_EQ(JournalParams(journal, "session_start").size(), 2u);
    // The first entry is already the purchase at 30.00, so the refused attempt at 40.01 left no
    // report.
    EXPECT_EQ(JournalParams(journal, "manager_order").at(0),
              R"({"product_type":"_lisence","product_id":"LicenseSnacks","total_value":"30.00"})");
    EXPECT_EQ(JournalParams(journal, "soft_currency").at(0),
              R"({"action_type":"_action","action_name":"_out","currency":"_cash","value":"30.00",)"
              R"("placement":"PurchaseLicense","group_placement":"Normal"})");
}

}  // namespace
}  // namespace sl
