/*
 * Checks the life of objects and components, the events they subscribe to and the poses of their
 * transforms. Witness and Hearer write into the fixture's log while a test spawns, destroys,
 * raises or advances frames, and the log's exact text is then the proof of order. Spawning runs
 * awake and enable at once, while start, update and late need a frame. Taken empties the log, so a
 * later comparison sees just what came after it.
 */
#include <memory>

#include <gmock/gmock.h>

#include "support/TestScene.h"

namespace sl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Writes each hook it gets into a shared log.
class Witness final : public Component {
public:
    Witness(std::string& sharedLog, std::string witnessName) : log(sharedLog), name(std::move(witnessName)) {}

    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { log += name + "." + hook + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& log;
    std::string name;
};

class Scenes : public testing::Test {
protected:
    // The name is captured by value because the template can run after this call has returned.
    Template Witnessed(std::string name) {
        return [this, name](GameObject& object) { object.Add<Witness>(log, name); };
    }
    std::string Taken() { return std::exchange(log, {}); }

    // Declared before scene and so destroyed after it: hooks that run while the scene is torn down
    // still have a log to write to.
    std::string log;
    TestScene scene;
};

TEST_F(Scenes, HooksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<GameObject> parent = Spawn([&](GameObject& object) {
        object.Add<Witness>(log, "a");
        object.AddChild("Child").Add<Witness>(log, "b");
        EXPECT_EQ(log, "") << "a hook ran before the template had set its fields";
    });
    EXPECT_EQ(Taken(), "a.awake b.awake a.enable b.enable ");

    // Destroy is called in the middle of a's update, yet both late updates still run before the
    // disable and destroy hooks, parent first.
    parent->Get<Witness>()->onUpdate = [&] { Destroy(parent); };
    scene.Frames();
    EXPECT_EQ(Taken(), "a.start b.start a.update b.update a.late b.late a.disable a.destroy b.disable b.destroy ");
    EXPECT_FALSE(parent);
}

TEST_F(Scenes, AnInactiveObjectGetsNoHookUntilItIsFirstActive) {
    const Ref<GameObject> object = Spawn([&](GameObject& built) {
        built.Add<Witness>(log, "a");
        built.SetActive(false);
    });
    scene.Frames();
    EXPECT_EQ(Taken(), "");

    // Three switches before the next frame: awake comes once, enable twice, and the single start
    // waits for the frame.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    scene.Frames();
    EXPECT_EQ(Taken(), "a.awake a.enable a.disable a.enable a.start a.update a.late ");
}

TEST_F(Scenes, AnObjectSpawnedMidFrameStartsBeforeItsFirstUpdate) {
    const Ref<Witness> spawner = scene.Make<Witness>(log, "a");
    Ref<GameObject> spawned;
    spawner->onUpdate = [&] {
        // The check keeps later updates from spawning a second b. The new object wakes inside a's
        // update, starts before that frame's late updates and gets its first update one frame
        // later.
        if (!spawned) spawned = Spawn(Witnessed("b"));
    };
    scene.Frames(2);
    EXPECT_THAT(log, HasSubstr("b.awake b.enable b.start a.late b.late a.update b.update"));
}

TEST_F(Scenes, WhatIsDestroyedBeforeItsFirstFrameNeverStarts) {
    Destroy(Spawn(Witnessed("object")));
    Destroy(Spawn(Witnessed("component"))->Get<Witness>());
    bool spawned = false;
    scene.Make<Witness>(log, "spawner")->onUpdate = [&] {
        if (!std::exchange(spawned, true)) Destroy(Spawn(Witnessed("midFrame")));
    };
    scene.Frames(2);
    // Proves that frames did run; otherwise the missing starts below would mean nothing.
    EXPECT_THAT(log, HasSubstr("spawner.start"));
    for (const char* name : {"object", "component", "midFrame"}) {
        EXPECT_THAT(log, Not(HasSubstr(std::string(name) + ".start"))) << name;
        EXPECT_THAT(log, HasSubstr(std::string(name) + ".destroy")) << name;
    }
}

TEST_F(Scenes, AStaleReferenceIsNullEvenWhenItsSlotIsReusedAndFollowingItCostsOneStep) {
    const Ref<GameObject> gone = Spawn(Witnessed("gone"));
    Destroy(gone);
    scene.Frames();
    // Following the null reference cuts a's update short, but b.update and a.late still come, and
    // the one frame run leaves one fault.
    scene.Make<Witness>(log, "a")->onUpdate = [&] { gone->SetActive(true); };
    scene.Make<Witness>(log, "b");
    scene.Frames();

    EXPECT_FALSE(gone);
    EXPECT_THAT(log, HasSubstr("a.update b.update a.late"));
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("null reference")));
}

TEST_F(Scenes, ReloadingLeavesOnlyTheSurvivorsBehind) {
    scene.Load([&](GameObject& root) { root.AddChild("Level").AddChild("Wall").Add<Witness>(log, "a"); });
    const Ref<GameObject> survivor = Spawn(Witnessed("s"));
    survivor->survivesReload = true;
    // Taken with the level and the survivor but before b, so an equal count after the reload means
    // the level is there once and b is gone.
    const size_t objects = Object::LiveCount();

    const Ref<GameObject> spawned = Spawn(Witnessed("b"));
    scene.Reload();
    scene.Frames();
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(Scenes, ListenersMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    const Ref<Component> first = scene.Make<Component>(), second = scene.Make<Component>();
    const Ref<Component> third = scene.Make<Component>(), late = scene.Make<Component>();
    event.Subscribe(*first, [&](int depth) {
        log += "first ";
        // The action goes on using its captures after unsubscribing itself, so the event must keep
        // a running action alive until it returns.
        event.Unsubscribe(*first);
        event.Unsubscribe(*second);
        event.Subscribe(*late, [&] { log += "late "; });
        event.Raise(depth + 1);
    });
    event.Subscribe(*second, [&] { log += "second "; });
    event.Subscribe(*third, [&](int depth) {
        log += "third" + std::to_string(depth) + " ";
        Destroy(third->gameObject);
    });

    event.Raise(0);
    // The nested raise skips first and second, then reaches third with 1 and late. Back in the
    // outer raise, third still hears 0 because its destruction waits for the end of the frame,
    // while late joined after that raise began and is passed over.
    EXPECT_EQ(Taken(), "first third1 late third0 ");
    scene.Frames();
    event.Raise(0);
    EXPECT_EQ(Taken(), "late ");
}

TEST_F(Scenes, AnEndedSubscriptionLetsGoOfItsActionAtTheNextRaise) {
    Event<> event;
    const auto held = std::make_shared<int>(1);
    const Ref<Component> ending = scene.Make<Component>(), staying = scene.Make<Component>();
    event.Subscribe(*ending, [held] {});
    event.Subscribe(*staying, [&] { log += "heard "; });
    Destroy(ending->gameObject);
    scene.Frames();
    // One share is the test's and one the action's: the end of the owner alone does not free the
    // action.
    EXPECT_EQ(held.use_count(), 2);
    event.Raise();
    EXPECT_EQ(Taken(), "heard ");
    EXPECT_EQ(held.use_count(), 1) << "what an ended action held is let go, though nothing subscribed since";
}

/// Hears an event through its methods, one taking the argument and one not.
class Hearer final : public Component {
public:
    Hearer(std::string& sharedLog, std::string hearerName) : log(sharedLog), name(std::move(hearerName)) {}

    void Heard(int value) { log += name + std::to_string(value) + " "; }
    void Nudged() { log += name + " "; }

private:
    std::string& log;
    std::string name;
};

TEST_F(Scenes, AnEndedSubscriptionLeavesItsRoomToTheNextWithoutBeingHeardAgain) {
    Event<int> event;
    std::vector<Ref<Hearer>> hearers;
    for (const char* name : {"a", "b", "c", "d", "e"}) hearers.push_back(scene.Make<Hearer>(log, name));
    event.Subscribe(*hearers[0], &Hearer::Heard);
    event.Subscribe(*hearers[1], &Hearer::Nudged);
    event.Subscribe(*hearers[2], &Hearer::Heard);
    // The two subscriptions end in different ways, b's with its owner and a's by Unsubscribe,
    // which leaves a alive to subscribe again below.
    Destroy(hearers[1]->gameObject);
    event.Unsubscribe(*hearers[0]);
    scene.Frames();

    // The rooms of a and b go to d and e, which are heard after c, in the order they came.
    event.Subscribe(*hearers[3], &Hearer::Nudged);
    event.Subscribe(*hearers[4], &Hearer::Heard);
    event.Raise(7);
    EXPECT_EQ(Taken(), "c7 d e7 ");
    // An a8 in the log would mean that a's old subscription had come back along with the new one.
    event.Subscribe(*hearers[0], [&](int value) { log += "again" + std::to_string(value) + " "; });
    event.Raise(8);
    EXPECT_EQ(Taken(), "c8 d e8 again8 ");
}

TEST_F(Scenes, PosesFollowTheParentAndSurviveAChangeOfParent) {
    GameObject& table = scene.Root().AddChild("Table", {1, 0, 0}, {0, 90, 0});
    GameObject& cup = table.AddChild("Cup", {0, 0, 2}, {30, 0, 0});
    // A yaw of 90 turns the cup's offset of 2 from z onto x: 1 + 2 = 3.
    EXPECT_LT(glm::distance(cup.transform->Position(), Vec3(3, 0, 0)), 1e-5f) << "positive yaw turns right";
    EXPECT_LT(cup.transform->Forward().y, 0) << "positive pitch looks down";

    table.transform->SetLocalPosition({5, 0, 0});
    // With the table at 5 the cup stands at 7. Leaving the parent keeps that pose, so the local
    // values take in the table's position and yaw.
    cup.SetParent(nullptr);
    EXPECT_LT(glm::distance(cup.transform->LocalPosition(), Vec3(7, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(cup.transform->LocalRotation()), Vec3(30, 90, 0)), 1e-2f);
}

}  // namespace
}  // namespace sl
