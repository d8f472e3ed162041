#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/core/SceneReferences.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/Tutorial.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

/// The lesson's arrow as the player sees it: where it is on the screen, and what of the interface covers it.
void DescribeArrow(Playtest&, Arguments&, Json& answer) {
    const auto step = Refs().objectiveManager->GetCurrentObjective().As<ObjectTurorial>();
    const Ref<GameObject> arrow = step ? step->Arrow() : nullptr;
    const Ref<GameObject> model = arrow ? arrow->GetInChildren<TutorialArrow>()->gameObject : nullptr;
    const Vec3 seen = model ? Scene::Get<MainCamera>().WorldToViewportPoint(model->transform->Position()) : Vec3();
    const bool inView = seen.z > 0 && glm::clamp(Vec2(seen), 0.f, 1.f) == Vec2(seen);
    const bool shown = model && model->ActiveInHierarchy() && arrow->transform->LossyScale().x > 0 && inView;
    answer.Set("shown", shown);
    if (!shown) return;
    Interface& ui = Scene::Get<Interface>();
    const Vec2 point = Vec2(seen) * ui.Size();
    answer.Set("point", Json::Array().Push(point.x).Push(point.y));
    if (const Ref<Widget> cover = ui.TopAt(point)) {
        FailCommand(fmt::format("the arrow is under {}", cover->gameObject->Path()));
    }
}

const Command kArrow{"arrow", "", DescribeArrow};

}  // namespace
}  // namespace sl
