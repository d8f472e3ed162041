#include <gmock/gmock.h>

#include "engine/text/Localization.h"
#include "game/core/ProductSO.h"
#include "game/progression/ObjectiveManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Container.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreProperties.h"
#include "playtest/bot/Handling.h"
#include "support/Journals.h"
#include "support/WholeGame.h"

namespace sl {

namespace {

constexpr int kFirstGoal = 11;

struct NewPlayer : WholeGame {
    explicit NewPlayer(uint64_t seed = 1) : WholeGame(AsNewPlayer{}, {.seed = seed}) {}

    int Objective() { return State()["objective"].Int(); }
    std::vector<std::string> Reported(const char* event, const char* field) {
        std::vector<std::string> values;
        for (const std::string& params : JournalParams(DataDir() / "analytics.jsonl", event)) {
            values.push_back(Json::Parse(params).value()[field].String());
        }
        return values;
    }
};

TEST(Tutorial, IsPlayedThroughByTouchOnAnySeedAndJourneyAndReportedInOrder) {
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 99}};
    for (const auto& [seed, journey] : cases) {
        NewPlayer game(seed);
        game.Do("wait 1");
        Tuning().userJourney = journey;
        game.Do("bot tutorial\ncheck");
        EXPECT_EQ(game.Objective(), kFirstGoal);
        EXPECT_LT(Time::UnscaledNow(), 600);
        EXPECT_THAT(Scene::Get<Localization>().MissingKeys(), testing::IsEmpty());
        EXPECT_THAT(game.Reported("first_experience_track", "step"), testing::SizeIs(3));
        EXPECT_THAT(game.Reported("tutorial", "step"),
                    testing::ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
    }
}

TEST(Tutorial, GoesOnWhateverThePlayerDoesOutOfTurn) {
    NewPlayer game;
    // The starter carton goes at the bin, unopened.
    game.Do("ads none\nbot start");
    const Ref<ItemBox> carton = bot::Loose<ItemBox>().at(0);
    bot::Lift(game, carton);
    bot::Bin(game);
    game.Do("wait 2");
    ASSERT_TRUE(carton);

    // The shelf is moved, and the shop opened long before that is asked for.
    const Ref<Container> shelf = bot::Loose<Container>().at(0);
    bot::Lift(game, shelf);
    game.Do("bot tutorial 5");
    bot::SetStoreOpen(game, true);
    game.Do("bot tutorial 8");
    for (ProductSO* product :
         {&Refs().storeDatabase->GetProduct("Cereal"), &Refs().storeDatabase->GetProduct("Pasta")}) {
        product->SetPrice(product->marketPrice * 20);
    }
    game.Do("bot tutorial\ncheck");
    EXPECT_EQ(game.Objective(), kFirstGoal);
}

TEST(Tutorial, AQuitAtAnyPointLeadsToTheFirstGoalWithOneShelf) {
    for (const char* script : {"wait 0.1", "bot start", "bot tutorial 5", "bot tutorial 10"}) {
        NewPlayer game;
        game.Do(std::string(script) + "\nrelaunch\nbot start\ncheck");
        EXPECT_EQ(game.Objective(), kFirstGoal) << script;
        EXPECT_FALSE(game.State()["inTutorial"].Bool());
        EXPECT_EQ(bot::Loose<Container>().size(), 1u) << script;
    }
}

}  // namespace

}  // namespace sl
