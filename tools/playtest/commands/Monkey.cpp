/*
 * Plays at random for a number of seconds and looks for rules that the input breaks. After each
 * act it runs the check command, so a broken rule shows up close to its cause. At the end it lets
 * go of all input and proves that the player can still walk.
 */
#include "engine/ui/Inspection.h"
#include "engine/ui/Interface.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Pickable.h"
#include "game/world/Player.h"
#include "playtest/Fingers.h"
#include "playtest/Steering.h"

namespace sl {
namespace {

constexpr int kFingers = 3;
// Repeats are weights: W comes up three times in eight, F twice, and the others once.
constexpr std::array kPlayerKeys{Key::W, Key::W, Key::W, Key::A, Key::S, Key::D, Key::F, Key::F};
constexpr float kLeastStep = 0.05f;

/// Touches and presses without any plan. Its chance is its own, so the rules' stream is the player's alone.
class Monkey {
public:
    // Seeding from the state of the game's stream makes a run repeatable from the same state.
    explicit Monkey(Playtest& playtest) : test(playtest), rng(Random().State() + 1) {}

    void Act() {
        // The upper bound is exclusive, so 6 and 7 fall to the default: keys and fingers get a
        // quarter of the acts each, the rest an eighth.
        switch (rng.Range(0, 8)) {
            case 0: TapAt(test, AnyPoint()); break;
            case 1: PressAControl(); break;
            case 2:
            case 3: MoveAFinger(); break;
            case 4: TurnToSomething(); break;
            case 5: Scene::Get<Input>().FeedText(std::string(1, char(rng.Range(int(' '), int('~'))))); break;
            default: Scene::Get<Input>().FeedKey(rng.Pick(kPlayerKeys), rng.Range(0, 2) == 0);
        }
        test.Frames(rng.Range(1, 20));
    }

private:
    Vec2 AnyPoint() { return Scene::Get<Interface>().Size() * Vec2{rng.Range(0.f, 1.f), rng.Range(0.f, 1.f)}; }

    void PressAControl() {
        std::vector<VisibleControl> controls = VisibleControls();
        std::erase_if(controls, [](const VisibleControl& control) { return !control.reachable; });
        if (!controls.empty()) TapAt(test, rng.Pick(controls).middle);
    }

    // Keeps each finger's phases in a valid order: one that is up can only begin, and one that is
    // down moves two times in three and otherwise ends.
    void MoveAFinger() {
        const int id = rng.Range(0, kFingers);
        const TouchPhase phase = !down[id]         ? TouchPhase::Began
                                 : rng.Range(0, 3) ? TouchPhase::Moved
                                                   : TouchPhase::Ended;
        down[id] = phase != TouchPhase::Ended;
        FeedFinger(id, phase, AnyPoint());
    }

    /// Left to chance, it would spend its time facing walls.
    void TurnToSomething() {
        const auto& things = Refs().storeDatabase->spawnedPickables;
        if (things.empty() || rng.Range(0, 3) != 0) return;
        Scene::Get<Input>().ReleaseAll();
        // Must go with the release above, or a finger that is now up would next move or end
        // without having begun.
        down = {};
        try {
            const Ref<GameObject> thing = rng.Pick(things)->gameObject;
            WalkUpTo(test, *thing);
            AimAt(test, MiddleOf(*thing));
        } catch (const std::exception&) {
            // A panel is in the way, or the thing is out of reach or gone: on to the next whim.
        }
    }

    Playtest& test;
    Rng rng;
    std::array<bool, kFingers> down{};
};

// One direction is enough, since walls may block the others. Each try begins with "bot start",
// which clears the dialogs that would hold the player still.
bool CanWalk(Playtest& test) {
    for (const char* key : {"W", "S", "A", "D"}) {
        test.Run("bot start");
        const Vec3 before = Refs().player->transform->Position();
        test.Run(std::string("key ") + key + " 0.3");
        if (glm::distance(before, Refs().player->transform->Position()) > kLeastStep) return true;
    }
    return false;
}

void RunMonkey(Playtest& test, Arguments& args, Json&) {
    Monkey monkey(test);
    for (const double end = Time::UnscaledNow() + args.Real(); Time::UnscaledNow() < end;) {
        monkey.Act();
        test.Run("check");
    }
    // Keys or fingers still held would distort the walking test.
    Scene::Get<Input>().ReleaseAll();
    if (!CanWalk(test)) FailCommand("the player has the controls back, but cannot move");
}

const Command kMonkey{"monkey", "SECONDS", RunMonkey};

}  // namespace
}  // namespace sl
