/*
 * Follows the rating prompt through a whole game: when it appears, how the chosen stars change it,
 * and when it stays away for good. The first test answers with four stars and then with five, and
 * only the five open the review page and end the offers. The second raises the day change by hand
 * to check the calendar rule.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/TimeManager.h"
#include "game/hud/UIManager.h"
#include "game/services/RateBox.h"
#include "playtest/Fingers.h"
#include "support/ConfigFile.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

RateBox& Prompt() {
    return *Refs().uiManager->rateBox;
}

bool IsOffered() {
    return Prompt().gameObject->ActiveSelf();
}

TEST(RateBox, ComesBackFreshUntilItGetsFiveStars) {
    const ConfigFile config(R"({"reviewUrl": "https://example.org/review"})");
    WholeGame game(config.AsOptions());
    game.Do("bot start\nrelaunch");
    ASSERT_TRUE(game.WaitUntil(IsOffered, 10));
    game.Do("wait 0.5");
    EXPECT_FALSE(ReachControl("RateBox/Window/Header/Close")) << "the way out is to submit";
    // Goes up and then back from five to four, so the title must follow the latest star and not
    // the highest. Three stars ask for feedback, four already count as awesome.
    const struct {
        const char *star, *title;
    } choices[] = {
        {"Star2", "feedBackTitle"}, {"Star3", "feedBackTitle"}, {"Star5", "awesomeTitle"}, {"Star4", "awesomeTitle"}};
    for (const auto& choice : choices) {
        game.Do(std::string("wait 0.5\ntap ") + choice.star + "\nwait 0.7");
        EXPECT_EQ(Prompt().title->Binding().Key(), choice.title) << choice.star;
    }
    // Four stars are in force at this point, so submitting opens no page.
    EXPECT_EQ(game.Do("tap Submit\nwait 1\nstate")["lastUrl"].String(), "");

    // Reopening must forget the earlier choice: the neutral title is back, and Submit is out of
    // reach until a star is tapped.
    Prompt().OpenRateBox();
    game.Do("wait 0.5");
    EXPECT_EQ(Prompt().title->Binding().Key(), "ratingTitle");
    EXPECT_FALSE(ReachControl("Submit"));
    EXPECT_EQ(game.Do("tap Star5\nwait 1\ntap Submit\nwait 1\nstate")["lastUrl"].String(),
              "https://example.org/review");

    game.Do("relaunch");
    EXPECT_FALSE(game.WaitUntil(IsOffered, 6));
}

TEST(RateBox, IsOfferedEveryTwentiethDayUnlessTheGameIsPaused) {
    WholeGame game;
    game.Do("bot start");
    // The offered case has to come last, because nothing closes the prompt between cases.
    const struct {
        int day;
        bool paused, offered;
    } cases[] = {{19, false, false}, {20, true, false}, {40, false, true}};
    for (const auto& c : cases) {
        TimeManager::instance->pause.Set(Refs(), c.paused);
        Refs().daynightManager->SetDays(c.day);
        // Raised after the day is set, so that listeners read the new day without a day being
        // played through.
        Refs().daynightManager->dayNightCycleVipPro->dayChange.Raise();
        EXPECT_EQ(IsOffered(), c.offered) << c.day;
    }
}

}  // namespace
}  // namespace sl
