/*
 * Gives tutorial steps an arrow over their target in the world and keeps that target findable on
 * the screen. A step's update places its arrow and switches it on or off, while TutorialArrow
 * makes it bob and face the camera. ArrowCompass then looks at the current step's arrow and picks
 * one of three signs: the arrow itself, a marker for a distant target, or a needle for one out of
 * view. It hides the arrow by scale alone, because the active state belongs to the step.
 */
#include "game/progression/Tutorial.h"

#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/progression/ObjectiveManager.h"
#include "game/services/TrackerManager.h"
#include "game/world/Placeable.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"

namespace sl {

namespace {

constexpr float kOverFurniture = 1.5f, kOverCarton = 0.55f;
constexpr float kBobDepth = 0.3f, kBobSeconds = 2;
/// An arrow this close to the edge of the view counts as out of it.
constexpr float kViewMargin = 0.04f;
// Beyond this distance the marker on the screen stands in for the arrow.
constexpr float kDistant = 4.5f;
/// Closer than this, an arrow shrinks so as not to fill the view.
constexpr float kClose = 2.5f;

/// A control, a card or a panel of the interface, other than the compass's own, would hide the point.
bool UnderInterface(const MainCamera& camera, Vec3 point, const GameObject& compass) {
    Interface& ui = Scene::Get<Interface>();
    const Vec3 seen = camera.WorldToViewportPoint(point);
    // A point behind the camera has no place on the screen, so it never counts as covered. The
    // others are scaled from the 0 to 1 of the viewport to the interface's size.
    return seen.z > 0 && ui.CoverAt(Vec2(seen) * ui.Size(), ArrowCompass::kCover, &compass);
}

/// The same for a marker of that size standing on a point of the screen: at its middle or at any corner.
bool UnderInterface(Vec2 foot, Vec2 size, const GameObject& compass) {
    Interface& ui = Scene::Get<Interface>();
    // The foot is the middle of the bottom edge: a marker of 40 by 60 standing at (100, 200) spans
    // 80 to 120 across and 200 to 260 upwards.
    const Area box{foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)};
    return std::ranges::any_of(
        std::initializer_list<Vec2>{box.Center(), box.min, box.max, {box.min.x, box.max.y}, {box.max.x, box.min.y}},
        [&](Vec2 point) { return bool(ui.CoverAt(point, ArrowCompass::kCover, &compass)); });
}

}  // namespace

// True when the widget on top at the middle of the screen covers the whole view. Its area is cut
// to its clip and then to the view, and if the view comes out unchanged, nothing was left
// uncovered. The small inset lets a widget pass that falls short by a hair at the edges.
bool ArrowCompass::Masked() {
    Interface& ui = Scene::Get<Interface>();
    const Ref<Widget> top = ui.TopAt(ui.Size() / 2.f);
    const Area view = Area{{}, ui.Size()}.Inset(0.01f);
    return top && std::ranges::any_of(ui.Shown(), [&](const ShownWidget& shown) {
               return shown.widget == top.Get() && shown.area.Within(shown.state.clip).Within(view) == view;
           });
}

void Tutorial::OnStartObjective() {
    Objective::OnStartObjective();
    TrackerManager::instance->TrackTutorial(std::to_string(gameObject->SiblingIndex()),
                                            Refs().objectiveManager->CurrentIndex() + 1);
}

StoreProperties& Tutorial::Store() {
    const Ref<StoreProperties> current = Refs().storeDatabase->GetCurrentStore();
    // Falls back to the scene's own store while the database names no current one.
    return current ? *current : *Refs().storeProperties;
}

void ObjectTurorial::OnStartObjective() {
    Tutorial::OnStartObjective();
    arrow = Spawn(arrowTemplate);
    // Hidden until the first update has put it over a target.
    arrow->SetActive(false);
}

void ObjectTurorial::OnUpdateObjective() {
    const Ref<GameObject> target = Target();
    // Looks up through the parents, so the arrow also hides when its target is only a part of
    // something being carried.
    const Ref<Pickable> movable = target ? target->GetInParent<Pickable>() : nullptr;
    const bool shown = target && !(movable && movable->isPicking);
    if (shown) arrow->transform->SetPosition(target->transform->Position() + Offset(*target));
    if (shown != arrow->ActiveSelf()) arrow->SetActive(shown);
}

void ObjectTurorial::Stop() {
    Tutorial::Stop();
    // Cleared as well as destroyed, since ArrowCompass asks the step for its arrow every frame and
    // tests it for null.
    Destroy(std::exchange(arrow, nullptr));
}

const LocalizedString& ObjectTurorial::Hint() const {
    return Refs().player->pickupObject && !carryingHint.Empty() ? carryingHint : hint;
}

Vec3 ObjectTurorial::Offset(const GameObject& target) const {
    // Being a Pickable is not enough: an object that is also Placeable gets the greater height for
    // furniture.
    const bool carton = target.Get<Pickable>() && !target.Get<Placeable>();
    return kUp * (carton ? kOverCarton : kOverFurniture);
}

void InteractableObjectTapTutorial::OnUpdateObjective() {
    ObjectTurorial::OnUpdateObjective();
    const Ref<GameObject> target = TapTarget();
    // Subscribes once for each new target. Without the comparison every update would add another
    // subscription to the same event.
    if (!target || (followed && followed->gameObject == target)) return;
    followed = target->Get<Interactable>();
    CompleteOn(followed->tapped);
}

void TutorialArrow::Start() {
    originalY = transform->LocalPosition().y;
    startedAt = Time::Now();
}

void TutorialArrow::LateUpdate() {
    const float phase = float(std::fmod(Time::Now() - startedAt, kBobSeconds)) / kBobSeconds;
    // Falls and rises at an even speed: from its original height the arrow is 0.15 lower after
    // half a second, 0.3 lower after one, and back up after two.
    transform->SetLocalPosition(kUp * (originalY - kBobDepth * (1 - std::abs(2 * phase - 1))));
    transform->SetRotation(LookRotation(Flat(Scene::Get<MainCamera>().Position() - transform->Position())));
}

// The scale is passed in because ArrowCompass needs the ends for a scale that it has yet to apply.
std::pair<Vec3, Vec3> TutorialArrow::Ends(float scale) const {
    const Vec3 tip = gameObject->Parent()->transform->Position() + kUp * (scale * transform->LocalPosition().y);
    return {tip, tip + kUp * (scale * length)};
}

void ArrowCompass::LateUpdate() {
    const auto step = Refs().objectiveManager->GetCurrentObjective().As<ObjectTurorial>();
    const Ref<GameObject> arrow = step ? step->Arrow() : nullptr;
    bool outOfView = false, distant = false;
    if (arrow && arrow->ActiveSelf() && Masked()) {
        // Both flags stay false here, so the marker and the needle are switched off below as well.
        arrow->transform->SetLocalScale(0.f);
    } else if (arrow && arrow->ActiveSelf()) {
        const MainCamera& camera = Scene::Get<MainCamera>();
        const Vec3 place = arrow->transform->Position(), seen = camera.WorldToViewportPoint(place);
        // The offset to the arrow in the camera's own axes, with x to the right, y up and z ahead.
        // The conjugate of a unit rotation is its inverse.
        const Vec3 way = glm::conjugate(camera.Rotation()) * (place - camera.Position());
        const Vec2 onScreen = Vec2(seen) * Scene::Get<Interface>().Size();
        // At a distance of 1.25, half of kClose, the arrow is drawn at half size.
        const float scale = Clamp01(glm::length(way) / kClose);
        const auto [tip, tail] = arrow->GetInChildren<TutorialArrow>()->Ends(scale);
        distant = glm::length(way) > kDistant;
        // In view means in front of the camera with both coordinates between 0.04 and 0.96, which
        // the clamp then leaves unchanged.
        outOfView = seen.z <= 0 || glm::clamp(Vec2(seen), kViewMargin, 1 - kViewMargin) != Vec2(seen);
        // Under the interface either would be taken for a pointer at a control: the needle shows the way instead.
        outOfView = outOfView ||
                    (distant ? UnderInterface(onScreen, marker->Size(), *gameObject)
                             : UnderInterface(camera, tip, *gameObject) || UnderInterface(camera, tail, *gameObject));
        // What is behind the player is reached by turning, whatever its height.
        const float angle = std::atan2(way.z > 0 ? way.y : 0, way.x);
        // For a target behind the player the angle comes out as zero or half a turn, so the needle
        // points straight right or straight left.
        if (outOfView) needle->transform->SetLocalRotation(glm::angleAxis(angle, kForward));
        // Being out of view wins over being distant, so the marker and the needle are never shown
        // together.
        distant = distant && !outOfView;
        if (distant) marker->SetPosition(onScreen);
        // The marker takes the arrow's place.
        arrow->transform->SetLocalScale(distant || outOfView ? 0.f : scale);
    }
    // Reached even when there is no step or no active arrow, which is what clears away the signs
    // of a step that has ended.
    if (distant != marker->gameObject->ActiveSelf()) marker->gameObject->SetActive(distant);
    if (outOfView != needle->ActiveSelf()) needle->SetActive(outOfView);
}

}  // namespace sl
