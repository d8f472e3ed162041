/*
 * Tests the game's clock: its speed, when it stands still, what midnight does, and how the light
 * follows the hour. The fixture sets up a stocked store without ads. The tests set the hour by
 * command or through StartDay, then read the hour, the time on screen, the store's open flag or
 * the lighting.
 */
#include "engine/render/Lighting.h"
#include "engine/ui/Text.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/StoreProperties.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

class DayClock : public testing::Test {
protected:
    DayClock() { game.Do("ads none\nstage stocked"); }
    static DaynightManager& Clock() { return *Refs().daynightManager; }
    static DayNightCycleVipPro& Cycle() { return *Clock().dayNightCycleVipPro; }

    WholeGame game;
};

TEST_F(DayClock, AStepCountsOnlyItsOwnFrameAndAClosedStoreStopsTheClock) {
    const auto hoursInASecond = [&] {
        const float before = Cycle().hour;
        game.Wait(1);
        return Cycle().hour - before;
    };
    // With these values one waited second is worth one game hour.
    Cycle().dayDuration = 24;
    Tuning().timerDayUpdate = 0;
    EXPECT_NEAR(hoursInASecond(), 1, 0.02f);
    // The interval lets a step through on about every second frame. A step adds only its own
    // frame's time, so the clock runs at half speed.
    Tuning().timerDayUpdate = 0.02f;
    EXPECT_NEAR(hoursInASecond(), 0.5f, 0.02f);

    Refs().storeProperties->SetStoreOpen(false);
    // Lets the closing take effect first, since the next check allows no tolerance.
    game.Frames(2);
    EXPECT_EQ(hoursInASecond(), 0);
}

TEST_F(DayClock, MidnightAddsTheDayOnceAndClosesAStoreThatStillHasCustomers) {
    int changes = 0;
    Cycle().dayChange.Subscribe(Clock(), [&] { ++changes; });
    Clock().SetDays(3);
    Refs().gameManager->SpawnNpc();
    game.Do("hour 23.99\nwait 1");
    EXPECT_FALSE(Refs().storeProperties->isOpened);
    EXPECT_EQ(Refs().uiManager->time->GetText(), "Day 04 | 00:00");

    // Midnight has already counted day 4, so this only moves the clock to 06:00 and reopens the
    // store. Counting again would show Day 05 and a second change.
    Clock().NextDay();
    game.Frames();
    EXPECT_EQ(Refs().uiManager->time->GetText(), "Day 04 | 06:00");
    EXPECT_TRUE(Refs().storeProperties->isOpened);
    EXPECT_EQ(changes, 1);
}

TEST_F(DayClock, TheSkyAndTheLampsFollowTheHour) {
    // At 18 the sun still gives the direction while the lamps already glow, and 0 must look like
    // 22 although the number is the smallest.
    const struct {
        float hour;
        bool sunlit, lamps, stars;
    } cases[] = {{6, true, false, false},
                 {12, true, false, false},
                 {18, true, true, false},
                 {22, false, true, true},
                 {0, false, true, true}};
    const auto& lighting = Scene::Get<Lighting>();
    for (const auto& c : cases) {
        Cycle().StartDay(c.hour);
        EXPECT_EQ(lighting.lightDirection == lighting.sunDirection, c.sunlit) << c.hour;
        // Holds at night too, when the direction is no longer the sun's.
        EXPECT_GT(lighting.lightDirection.y, 0.1f) << c.hour;
        EXPECT_EQ(lighting.nightGlow > 0, c.lamps) << c.hour;
        EXPECT_EQ(lighting.stars > 0, c.stars) << c.hour;
    }
}

}  // namespace
}  // namespace sl
