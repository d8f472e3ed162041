/*
 * Plays evenings through to the summary and checks the accounts, the tax, the prizes, the next
 * morning and what is reported. The fixture starts on day 3 with no money. A test books cash or
 * experience, jumps to hour 21.5 and waits for the summary, then leaves it through NoThanks, an ad
 * or the bot. Results come from the game state, the panel's texts, the analytics journal or the
 * stored preferences.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "game/computer/DaySumaryPanel.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "playtest/Fingers.h"
#include "support/Journals.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

class Days : public testing::Test {
protected:
    Days() { game.Do("ads none\nbot start"); }
    static StoreDatabase& Database() { return *Refs().storeDatabase; }
    static DaySumaryPanel& Summary() { return *Refs().uiManager->daySummaryPanel; }

    // Starting from 0, the cash a test expects is the sum of its own bookings and the tax.
    WholeGame game{{}, {{"FirstSession", 1}, {"DataConverted", 1}, {"Day", 3}, {"Money", 0.f}}};
};

TEST_F(Days, TheTaxIsATenthOfTheRevenueIsChargedOnceAndMayLeaveDebt) {
    // The tax is a tenth of these 300 alone, so 30. The cash is 300 + 50 - 330 = 20, and the
    // balance after tax is -10.
    Database().AddCash(300, "Checkout");
    Database().AddCash(50, "RewardedAd", true);
    Database().AddCash(-330, "OrderItems");
    game.Do("hour 21.5\nwait 4");
    EXPECT_TRUE(game.State()["paused"].Bool());
    EXPECT_EQ(Summary().othersText->GetText(), "+$50.00");
    EXPECT_EQ(Summary().balanceText->GetText(), "-$10.00");

    // Two calls leave the summary, yet the tax is taken once: a second charge would end at -40.
    Summary().NoThanks();
    Summary().NoThanks();
    const Json morning = game.Do("wait 3\nstate");
    EXPECT_EQ(morning["cash"].Float(), -10);
    EXPECT_EQ(morning["day"].Int(), 4);
    EXPECT_EQ(morning["hour"].Int(), 6);
    EXPECT_FALSE(morning["inputDisabled"].Bool());
}

TEST_F(Days, TheMorningIsReportedWithTheNewDay) {
    game.Do("hour 21.5\nwait 4");
    Summary().NoThanks();
    Summary().NoThanks();
    game.Do("wait 3");
    EXPECT_EQ(JournalParams(game.DataDir() / "analytics.jsonl", "day_status").back(),
              R"({"action_name":"_start_sell","day_ingame":"4"})");
    // The properties that go with that event, not a frame later.
    EXPECT_EQ(LastUserProperty(game.DataDir(), "day_process"), "4");
}

TEST_F(Days, TheEndOfADayReportsWhatTheStoreSectionsCostButNotTheStorageRooms) {
    // Enough for both purchases, so that neither is refused for lack of cash.
    Database().AddCash(100000, "Test");
    SectionSO& section = *Database().allSections.at(0);
    ASSERT_TRUE(Database().UnlockSection(section));
    // Bought as well, so that its price would show in the reported sum if storage rooms were
    // counted.
    ASSERT_TRUE(Database().UnlockStorageSection(*Database().allStorageSections.at(0)));
    game.Do("hour 21.5\nwait 4");
    // One call is enough for the report to be written, and it must be written just once.
    Summary().NoThanks();
    const auto days = JournalParams(game.DataDir() / "analytics.jsonl", "soft_currency_end_day");
    ASSERT_EQ(days.size(), 1u);
    const Json reported = *Json::Parse(days[0]);
    EXPECT_EQ(reported["upgrade_store"].String(), fmt::format("{:.2f}", section.price));
}

TEST_F(Days, TheNewDayIsFoldedIntoTheDatabaseItself) {
    game.Do("hour 21.5\nwait 4");
    Summary().NoThanks();
    Summary().NoThanks();
    game.Do("wait 3");
    // Pending writes have to reach the disk before the file is copied.
    Prefs().Settle();
    const TemporaryFolder copy;
    // Only the main database file is copied. A day that still sat in a file beside it would be
    // missing from the copy.
    std::filesystem::copy_file(game.DataDir() / "preferences.db", copy.Path() / "preferences.db");
    Preferences found;
    found.Open(copy.Path());
    EXPECT_EQ(found.GetInt("Day"), 4);
}

TEST_F(Days, ANightLeftToRunOutStillEndsInAnotherSummary) {
    game.Do("hour 21.5\nwait 4\ntap SkipNight\ntap NoThanks\nwait 2");
    EXPECT_TRUE(ReachControl("SkipToMorning"));
    // SkipToMorning is in reach but left untapped. The clock comes to 6 without it, and the next
    // evening must still bring a summary that can be answered.
    game.Do("hour 6\nhour 21.5\nwait 4");
    EXPECT_TRUE(ReachControl("NoThanks"));
}

TEST_F(Days, OnlyAnAdWatchedToItsEndDoublesAPrizeOrWaivesTheTax) {
    // 100 experience reaches level 2, whose prize is 50 energy and 200 cash. The next level is too
    // far off to interfere.
    Database().levelExpConfig = {{100}, {100000, 50, 200}};
    Database().AddCash(300, "Checkout");
    // The ad is closed after a second, so nothing is paid and the offer stays open for another
    // try.
    game.Do("ads ready\nwait 7\ncheat exp 100\nwait 1.5\ntap ClaimX2\nwait 1\ntap Corner/Close\nwait 1");
    EXPECT_EQ(Database().cash, 300);
    // Watched to the end, the prize of 200 is paid as 400, on top of the 300.
    game.Do("tap ClaimX2\nwait 8");
    EXPECT_EQ(Database().cash, 700);

    game.Do("hour 21.5\nwait 4");
    // The doubled prize is listed under others, and the tax remains a tenth of the 300 from the
    // checkout.
    EXPECT_EQ(Summary().othersText->GetText(), "+$400.00");
    EXPECT_EQ(Summary().taxText->GetText(), "-$30.00");
    // Closing this ad early must leave the summary standing, hence the game still paused.
    game.Do("tap FreeTax\nwait 1\ntap Corner/Close\nwait 1");
    EXPECT_TRUE(game.State()["paused"].Bool());
    const Json morning = game.Do("tap FreeTax\nwait 9\nstate");
    EXPECT_EQ(morning["cash"].Float(), 700);
    EXPECT_FALSE(morning["paused"].Bool() || morning["inputDisabled"].Bool());
}

TEST_F(Days, EachPrizeIsPaidOnceEvenWhenLevelsAndTheSummaryPileUp) {
    // Levels 2 and 3 are worth 1 energy and 10 cash, then 2 energy and 200 cash.
    Database().levelExpConfig = {{100}, {100, 1, 10}, {100, 2, 200}, {100000}};
    game.Do("hour 21.5\nwait 1\ncheat exp 100\nwait 1\ncheat exp 100\nwait 3");
    // The position is looked up once and tapped twice, so the second tap lands where the button
    // was. It must not pay the 10 again, nor claim the 200 waiting behind it.
    const Vec2 claim = ReachControl("Reward/Buttons/Continue").value();
    TapAt(game, claim);
    TapAt(game, claim);
    EXPECT_EQ(Database().cash, 10);

    const Json after = game.Do("bot start\nstate");
    // Both prizes made it into the accounts, and so were taxed.
    EXPECT_EQ(after["cash"].Float(), 210 - 21);
    // The 100 at the start, plus 1 and 2 from the two prizes.
    EXPECT_EQ(after["energy"].Int(), 103);
    EXPECT_FALSE(after["paused"].Bool());
}

}  // namespace
}  // namespace sl
