#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "playtest/Clocks.h"
#include "playtest/Measuring.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> strings;
    for (const Json& item : list.Items()) strings.push_back(item.String());
    return strings;
}

/// What `stats` answers, but without its refusal to measure in a build that does not count allocations, as the tests'.
Json Stats(WholeGame& game, float seconds, Measure measure = {}) {
    measure.frames = std::lround(seconds * Playtest::kFrameRate);
    Json answer = Json::Object();
    MeasureFrames(game, measure, answer);
    return answer;
}

std::string ErrorOfStats(WholeGame& game, float seconds, const Measure& measure) {
    try {
        Stats(game, seconds, measure);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

/// Every name in an answer that its legend must explain: its fields, and those of its lists' rows.
std::set<std::string> Figures(const Json& answer) {
    std::set<std::string> names;
    for (const auto& [key, value] : answer.Members()) {
        if (key == "ok" || key == "legend") continue;
        names.insert(key);
        if (value.IsObject() && value.Find("p50")) names.insert("p50, p99, max");
        if (!value.IsArray()) continue;
        for (const Json& row : value.Items()) {
            if (!row.IsObject()) continue;
            for (const auto& [field, figure] : row.Members()) names.insert(field);
        }
    }
    return names;
}

// A reader who does not know the tool can tell each figure's unit, and a clock from processor time; and what the
// commands in the notes on performance read is still there, under its old name.
TEST(Stats, EveryFigureIsExplainedAndTheOldNamesStay) {
    WholeGame game;
    game.Do("bot start");
    const Json answer = Stats(game, 0.2f, {.draws = true});
    const Json legend = answer["legend"];
    for (const std::string& figure : Figures(answer)) EXPECT_TRUE(legend.Find(figure)) << figure;
    EXPECT_THAT(legend["stepCpuMs"].String(), HasSubstr("processor time"));
    EXPECT_THAT(legend["stepMs"].String(), HasSubstr("by the clock"));

    for (const char* kept :
         {"stepMs", "stepCpuMs", "drawMs", "drawCpuMs", "frameMs", "allocations", "allocationsPerFrame",
          "allocatingFrames", "allocationsTotal", "drawAllocations", "rssMb", "firstDraw"}) {
        EXPECT_TRUE(answer.Find(kept)) << kept;
    }
    EXPECT_TRUE(answer["drawCalls"].IsNumber());
    EXPECT_TRUE(answer["triangles"].IsNumber());
    EXPECT_TRUE(answer["slowest"].Items().front().Find("stepPageFaults"));

    const Json survey = game.Do("survey 3 2 1");
    for (const std::string& figure : Figures(survey)) EXPECT_TRUE(survey["legend"].Find(figure)) << figure;
}

// What the kernel does for a step: first touches of fresh memory, and waits off the processor.
TEST(Stats, KernelCountsSeeFreshPagesAndWaits) {
    constexpr int kPages = 32;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    char* fresh =
        static_cast<char*>(mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(fresh, MAP_FAILED);
    const KernelCounts before = KernelCounts::Now(RUSAGE_THREAD);
    for (int i = 0; i < kPages; ++i) fresh[size_t(i) * page] = 1;
    const KernelCounts touched = KernelCounts::Now(RUSAGE_THREAD) - before;
    munmap(fresh, kPages * page);
    EXPECT_GE(touched.minorFaults, kPages);
    EXPECT_EQ(touched.waits, 0);

    const KernelCounts beforeSleep = KernelCounts::Now(RUSAGE_THREAD);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE((KernelCounts::Now(RUSAGE_THREAD) - beforeSleep).waits, 1);
}

// The figures after loading are those of the game as it reads its save back, not of a game long since warm.
TEST(Stats, AfterLoadingMeasuresFromTheFrameInWhichTheSavedShopHasLoaded) {
    WholeGame game;
    game.Do("bot start\ncheat cash 77");
    const double cash = Refs().storeDatabase->cash;
    EXPECT_THAT(ErrorOfStats(game, 0.1f, {.afterLoading = true}), HasSubstr("relaunch"));

    game.Do("relaunch");
    const Json answer = Stats(game, 0.5f, {.draws = true, .afterLoading = true});
    EXPECT_TRUE(Refs().loadingPanel->loaded);
    EXPECT_EQ(Refs().storeDatabase->cash, cash);
    EXPECT_GE(answer["loading"]["seconds"].Float(), Refs().loadingPanel->loadTime);
    EXPECT_FALSE(answer.Find("firstDraw")) << "no warming before the first frame";
    const std::vector<Json> first = answer["firstFrames"].Items();
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first[0]["frame"].Int(), 0);
    EXPECT_GT(first[0]["triangles"].Int(), 0);
}

// The roaming player goes everywhere a player goes, and on through the day's summary into the next day.
TEST(Stats, RoamWalksThroughTheShopAndTheStockRoomAndClosesTheDay) {
    WholeGame game;
    game.Do("bot start\nsections 6 3\npace 20");
    const std::vector<std::string> parts = Strings(Stats(game, 90, {.roams = true})["parts"]);
    EXPECT_THAT(parts, Contains("stock room"));
    EXPECT_THAT(parts, Contains("section 6"));
    EXPECT_THAT(parts, Contains("starter room"));

    game.Do("hour 21.9");
    Stats(game, 30, {.roams = true});
    game.Do("check");
    EXPECT_EQ(game.State()["day"].Int(), 1);
}

// The survey finds the worst view from where a player can stand, and says where it is, so that it can be seen again.
TEST(Stats, SurveyNamesTheViewsWithTheMostTrianglesFromTheFloor) {
    WholeGame game;
    game.Do("bot start");
    const Json answer = game.Do("survey 2 4 3");
    EXPECT_EQ((answer["views"].Int() - 3) % 4, 0);
    EXPECT_GT(answer["views"].Int(), 3 + 4);
    const std::vector<Json> worst = answer["mostTriangles"].Items();
    ASSERT_EQ(worst.size(), 8);
    for (size_t i = 0; i < worst.size(); ++i) {
        EXPECT_NE(worst[i]["where"].String(), "street");
        if (i > 0) {
            EXPECT_LE(worst[i]["triangles"].Int(), worst[i - 1]["triangles"].Int());
        }
    }
    for (const GameObject* object : Scene::Current().Root().Children()) {
        EXPECT_NE(object->name, "Free camera") << "the player's own view afterwards";
    }

    // Only what moves in the street, seen through the window, has moved since.
    game.Do("camera " + worst[0]["camera"].String());
    EXPECT_NEAR(game.Draw().Stats().triangles, worst[0]["triangles"].Int(), worst[0]["triangles"].Int() / 20);
}

}  // namespace
}  // namespace sl
