#include "game/progression/Tutorial.h"

#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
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
constexpr float kDistant = 4.5f;
/// Closer than this, an arrow shrinks so as not to fill the view.
constexpr float kClose = 2.5f;
/// The arrow's model, from its tip to its tail, above its object's place.
constexpr float kArrowTip = 0.2f, kArrowTail = 0.64f;

/// A control, a card or a panel of the interface would hide the point.
bool UnderInterface(const MainCamera& camera, Vec3 point) {
    Interface& ui = Scene::Get<Interface>();
    const Vec3 seen = camera.WorldToViewportPoint(point);
    return seen.z > 0 && ui.TopAt(Vec2(seen) * ui.Size());
}

}  // namespace

void Tutorial::OnStartObjective() {
    Objective::OnStartObjective();
    TrackerManager::instance->TrackTutorial(std::to_string(gameObject->SiblingIndex()),
                                            Refs().objectiveManager->CurrentIndex() + 1);
}

StoreProperties& Tutorial::Store() {
    const Ref<StoreProperties> current = Refs().storeDatabase->GetCurrentStore();
    return current ? *current : *Refs().storeProperties;
}

void ObjectTurorial::OnStartObjective() {
    Tutorial::OnStartObjective();
    arrow = Spawn(arrowTemplate);
    arrow->SetActive(false);
}

void ObjectTurorial::OnUpdateObjective() {
    const Ref<GameObject> target = Target();
    const Ref<Pickable> movable = target ? target->GetInParent<Pickable>() : nullptr;
    const bool shown = target && !(movable && movable->isPicking);
    if (shown) arrow->transform->SetPosition(target->transform->Position() + Offset(*target));
    if (shown != arrow->ActiveSelf()) arrow->SetActive(shown);
}

void ObjectTurorial::Stop() {
    Tutorial::Stop();
    Destroy(std::exchange(arrow, nullptr));
}

const LocalizedString& ObjectTurorial::Hint() const {
    return Refs().player->pickupObject && !carryingHint.Empty() ? carryingHint : hint;
}

Vec3 ObjectTurorial::Offset(const GameObject& target) const {
    const bool carton = target.Get<Pickable>() && !target.Get<Placeable>();
    return kUp * (carton ? kOverCarton : kOverFurniture);
}

void InteractableObjectTapTutorial::OnUpdateObjective() {
    ObjectTurorial::OnUpdateObjective();
    const Ref<GameObject> target = Target();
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
    transform->SetLocalPosition(kUp * (originalY - kBobDepth * (1 - std::abs(2 * phase - 1))));
    transform->SetRotation(LookRotation(Flat(Scene::Get<MainCamera>().Position() - transform->Position())));
}

void ArrowCompass::LateUpdate() {
    const auto step = Refs().objectiveManager->GetCurrentObjective().As<ObjectTurorial>();
    const Ref<GameObject> arrow = step ? step->Arrow() : nullptr;
    bool outOfView = false, distant = false;
    if (arrow && arrow->ActiveSelf()) {
        const MainCamera& camera = Scene::Get<MainCamera>();
        const Vec3 place = arrow->transform->Position(), seen = camera.WorldToViewportPoint(place);
        outOfView = seen.z <= 0 || glm::clamp(Vec2(seen), kViewMargin, 1 - kViewMargin) != Vec2(seen);
        // Under the interface it would be taken for a pointer at a control: the needle shows the way instead.
        outOfView = outOfView || UnderInterface(camera, place + kUp * kArrowTip) ||
                    UnderInterface(camera, place + kUp * kArrowTail);
        const Vec3 way = glm::conjugate(camera.Rotation()) * (place - camera.Position());
        // What is behind the player is reached by turning, whatever its height.
        const float angle = std::atan2(way.z > 0 ? way.y : 0, way.x);
        if (outOfView) needle->transform->SetLocalRotation(glm::angleAxis(angle, kForward));
        distant = !outOfView && glm::length(way) > kDistant;
        if (distant) marker->SetPosition(Vec2(seen) * Scene::Get<Interface>().Size());
        // The marker takes the arrow's place.
        arrow->transform->SetLocalScale(distant || outOfView ? 0.f : Clamp01(glm::length(way) / kClose));
    }
    if (distant != marker->gameObject->ActiveSelf()) marker->gameObject->SetActive(distant);
    if (outOfView != needle->ActiveSelf()) needle->SetActive(outOfView);
}

}  // namespace sl
