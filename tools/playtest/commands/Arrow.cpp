#include "engine/render/Camera.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "game/core/SceneReferences.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/Tutorial.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

Json Point(Vec2 point) {
    return Json::Array().Push(point.x).Push(point.y);
}

/// The lesson's arrow as the player sees it: what it hangs over; whether it is `shown`, or far away the `marker` that
/// stands in for it, and where; or whether the needle shows the way to it; and what of the interface covers it. Fails
/// when nothing leads to the step's target but a mask over the view, and with a name unless the arrow hangs over that
/// and can be seen.
void DescribeArrow(Playtest&, Arguments& args, Json& answer) {
    const auto step = Refs().objectiveManager->GetCurrentObjective().As<ObjectTurorial>();
    const Ref<GameObject> target = step ? step->Target() : nullptr;
    answer.Set("target", target ? Json(target->name) : Json());
    Interface& ui = Scene::Get<Interface>();
    const Ref<ArrowCompass> compass = Scene::Current().Root().GetInChildren<ArrowCompass>();
    const auto uncovered = [&](Vec2 point, std::string_view what) {
        if (const Ref<Widget> cover = ui.CoverAt(point, ArrowCompass::kCover, compass->gameObject.Get())) {
            FailCommand(fmt::format("the {} is under {}", what, cover->gameObject->Path()));
        }
    };

    // Apart from the game's own rule: no control that a finger can reach may lie over any of it.
    const std::vector<VisibleControl> controls = VisibleControls();
    const auto clear = [&](const auto& overlaps, std::string_view what) {
        for (const VisibleControl& visible : controls) {
            if (visible.reachable && overlaps(visible.area)) {
                FailCommand(fmt::format("the {} crosses {}", what, visible.control->gameObject->Path()));
            }
        }
    };

    const bool marked = compass->marker->gameObject->ActiveInHierarchy();
    if (marked) {
        const Area box = compass->marker->CanvasArea();
        clear([&](const Area& control) { return !control.Within(box).Empty(); }, "arrow's marker");
        answer.Set("marker", Point(box.Center()));
        for (const Vec2& corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
            uncovered(corner, "arrow's marker");
        }
        uncovered(box.Center(), "arrow's marker");
    }
    const Ref<GameObject> arrow = step ? step->Arrow() : nullptr;
    const Ref<TutorialArrow> model = arrow ? arrow->GetInChildren<TutorialArrow>() : nullptr;
    const float scale = arrow ? arrow->transform->LossyScale().x : 0;
    bool shown = model && model->gameObject->ActiveInHierarchy() && scale > 0;
    std::vector<Vec2> ends;
    if (shown) {
        const auto [tip, tail] = model->Ends(scale);
        for (const Vec3& end : {tip, tail}) {
            const Vec3 seen = Scene::Get<MainCamera>().WorldToViewportPoint(end);
            shown = shown && seen.z > 0 && glm::clamp(Vec2(seen), 0.f, 1.f) == Vec2(seen);
            ends.push_back(Vec2(seen) * ui.Size());
        }
    }
    answer.Set("shown", shown);
    if (shown) {
        answer.Set("point", Point(ends.front())).Set("tail", Point(ends.back()));
        for (const Vec2& end : ends) uncovered(end, "arrow");
        constexpr int kStretches = 8;
        for (int stretch = 0; stretch <= kStretches; ++stretch) {
            const Vec2 point = glm::mix(ends[0], ends[1], float(stretch) / kStretches);
            clear([&](const Area& control) { return control.Contains(point); }, "arrow");
        }
    }
    // Out of view or under the interface, the needle shows the way.
    const bool needle = compass->needle->ActiveInHierarchy();
    answer.Set("needle", needle);
    if (target && !shown && !marked && !needle && !ArrowCompass::Masked()) {
        FailCommand("nothing leads to " + target->Path());
    }
    if (!args.More()) return;
    const std::string expected = args.Word();
    if (!target || (target->name != expected && !target->Path().ends_with("/" + expected))) {
        FailCommand(fmt::format("the arrow is over {}, not {}", target ? target->Path() : "nothing", expected));
    }
    if (!shown && !marked) FailCommand(fmt::format("the arrow over {} is out of view", expected));
}

const Command kArrow{"arrow", "[NAME]", DescribeArrow};

}  // namespace
}  // namespace sl
