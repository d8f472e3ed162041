/*
 * Gets the game past its teaching screens in two ways. The hurdles play through them by touch, one
 * step a call, and answer whether they found something to do. RemoveLessons and StartPastTutorial
 * take the lessons and their props out of the scene instead. The glance command and the progress
 * fields of the state are registered here too.
 */
#include "playtest/Tutorial.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Interface.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UITutorial.h"
#include "game/hud/effects/Loops.h"
#include "game/progression/ControlsTutorial.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/StockingSteps.h"
#include "game/world/Container.h"
#include "game/world/ItemBox.h"
#include "playtest/Fingers.h"
#include "playtest/Registry.h"

namespace sl {

namespace {

constexpr int kLookingFinger = 94;

/// Looks left and right, and ends up facing the same way, at the same speed whatever the pace.
void Glance(Playtest& test) {
    // Each leg covers 240 / 3 = 80 units. The four legs go right, back, left and back, so the
    // offsets cancel out and the view ends where it began.
    constexpr float kSecondsEachWay = 1.f / 3, kUnitsASecond = 240;
    Vec2 point = Scene::Get<Interface>().Size() * Vec2(0.6f, 0.45f);
    FeedFinger(kLookingFinger, TouchPhase::Began, point);
    for (const float way : {1.f, -1.f, -1.f, 1.f}) {
        // Half a frame is taken off so that rounding cannot add a frame to a leg. At 60 frames a
        // second the limit is 0.325 s: frame 19 ends at 0.317 and goes on, frame 20 ends at 0.333
        // and stops.
        for (const double end = Time::RealNow() + kSecondsEachWay - test.FrameSeconds() / 2; Time::RealNow() < end;) {
            test.Frames();
            FeedFinger(kLookingFinger, TouchPhase::Moved,
                       point += Vec2(way * kUnitsASecond * Time::UnscaledDelta(), 0));
        }
    }
    FeedFinger(kLookingFinger, TouchPhase::Ended, point);
    test.Frames(2);
}

bool PassLessons(Playtest& test) {
    if (TryTap(test, "Greeting/Window/Body/Begin") || TryTap(test, "Spotlight/Card/OK")) return true;
    const auto lessons = Scene::Current().Root().GetInChildren<ControlsTutorial>();
    // The greeting and the cards were tried first; the lessons themselves are only played once the
    // joystick can be reached.
    if (!lessons || !ReachControl("Joystick")) return false;
    if (lessons->moveTut->ActiveSelf()) {
        test.Run("key W 0.55");
        test.Run("key S 0.55");
    } else if (lessons->lookTut->ActiveSelf()) {
        Glance(test);
    }
    return true;
}

/// Uses the one control that a screen's own tutorial has lifted above its mask.
bool PassMask(Playtest& test) {
    // The lifted control is known by two things together: a sort override of its own and a zooming
    // circle among its children.
    for (const VisibleControl& shown : VisibleControls()) {
        const GameObject& object = *shown.control->gameObject;
        if (!shown.reachable || !object.Get<SortOverride>() || !object.GetInChildren<UICircleZoomEffect>()) continue;
        // Off the middle, where a slider's handle may be already.
        TapAt(test, shown.middle - Vec2(shown.area.Size().x / 8, 0));
        return true;
    }
    return false;
}

void AddProgress(Json& state) {
    const ObjectiveManager& manager = *Refs().objectiveManager;
    const bool inLessons = bool(Scene::Current().Root().GetInChildren<ControlsTutorial>());
    state.Set("objective", manager.CurrentIndex()).Set("inTutorial", inLessons || manager.InTutorial());
}

const Command kGlance{"glance", "", [](Playtest& test, Arguments&, Json&) { Glance(test); }};
const Hurdle kLessons{PassLessons};
const Hurdle kMask{PassMask};
const StateFields kProgress{AddProgress};

}  // namespace

void RemoveLessons() {
    const GameObject& root = Scene::Current().Root();
    root.ForEach<ControlsTutorial>([](ControlsTutorial& lessons) { Destroy(lessons.gameObject); });
    root.ForEach<UITutorial>([](UITutorial& lesson) { lesson.Complete(); });
}

void StartPastTutorial(Playtest& test) {
    RemoveLessons();
    test.Run("bot start");
    ObjectiveManager& manager = *Refs().objectiveManager;
    // A journey that is already at or past its last tutorial objective keeps its progress and its
    // objects.
    if (manager.CurrentIndex() >= manager.ActiveJourney().lastTutorialObjectiveIndex) return;

    manager.LoadObjectiveSave(0, 0);
    const GameObject& journey = *manager.ActiveJourney().gameObject;
    // The target may be gone already, but the active journey has to contain both steps, as they
    // are used without a check.
    if (const auto shelf = journey.GetInChildren<SetPriceItemTutorial>()->targetContainer) Destroy(shelf->gameObject);
    if (const auto carton = journey.GetInChildren<OpenBoxTutorial>()->targetBox) Destroy(carton->gameObject);
    test.Run("bot start");
}

}  // namespace sl
