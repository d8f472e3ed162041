/*
 * Runs coroutines on a component in a simulated scene and checks when they resume, how they end
 * and how far an exception spreads. Script's coroutines add letters to log or count steps, and the
 * tests advance frames by hand and compare. Each test builds its own TestScene, so no routine
 * carries over into another.
 */
#include <gmock/gmock.h>

#include "support/TestScene.h"

namespace sl {
namespace {

class Script final : public Component {
public:
    std::string log;
    bool go = false;

    Routine IE_Waits() {
        log += "a";
        co_await Seconds(0.5f);
        log += "b";
        co_await IE_Inner();
        co_await Until([this] { return go; });
        log += "d";
    }
    Routine IE_Inner() {
        co_await RealSeconds(0.5f);
        log += "c";
    }
    // The coroutine frame owns a share of steps through this by-value parameter, so the share
    // count tells whether the frame still exists.
    Routine IE_Ends(std::function<void()> end, std::shared_ptr<int> steps) {
        co_await NextFrame();
        end();
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    Routine IE_Throws() {
        co_await NextPhysicsStep();
        throw std::runtime_error("slip");
    }
    Routine IE_CallsThrower() {
        co_await IE_Throws();
        log += "unreached";
    }
};

TEST(Routines, WaitOnTheirOwnClocks) {
    TestScene scene;
    const Ref<Script> script = scene.Make<Script>();
    const RoutineHandle routine = script->StartRoutine(script->IE_Waits());
    // The 0.5 second wait is still open after 29 frames and ends on the 30th, so a frame lasts a
    // sixtieth of a second.
    scene.Frames(29);
    EXPECT_EQ(script->log, "a");
    scene.Frames();
    EXPECT_EQ(script->log, "ab");

    Time::SetScale(0);
    scene.Wait(1);
    EXPECT_EQ(script->log, "abc");
    script->go = true;
    scene.Frames();
    EXPECT_EQ(script->log, "abcd");
    EXPECT_FALSE(routine.Running());
}

TEST(Routines, EndAtTheirNextWaitWhenTheyEndTheirOwnObject) {
    const std::function<void(Script&)> endings[] = {
        [](Script& script) { Destroy(script.gameObject); },
        [](Script& script) { Destroy(script); },
        [](Script& script) { script.StopAllRoutines(); },
        [](Script& script) {
            script.gameObject->SetActive(false);
            script.gameObject->SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        TestScene scene;
        Script& script = *scene.Make<Script>();
        const auto steps = std::make_shared<int>();
        script.StartRoutine(script.IE_Ends([&] { ending(script); }, steps));
        scene.Frames(3);
        // The routine runs on past end() to its next wait, which gives 1; a 2 would mean it was
        // resumed.
        EXPECT_EQ(*steps, 1);
        EXPECT_EQ(steps.use_count(), 1) << "the routine's frame was not freed";
    }
}

TEST(Routines, AnExceptionEndsTheRoutineAndItsCallersAndNothingElse) {
    TestScene scene;
    const Ref<Script> script = scene.Make<Script>();
    script->StartRoutine(script->IE_CallsThrower());
    script->StartRoutine(script->IE_Inner());
    scene.Wait(1);
    EXPECT_EQ(script->log, "c");
    // One fault in total: passing through IE_CallsThrower does not report the exception a second
    // time.
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("slip")));
}

}  // namespace
}  // namespace sl
