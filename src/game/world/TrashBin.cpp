/*
 * Turns a touch by a destroyable pickable into its recycling: the thing flies in and vanishes, the
 * lid opens and shuts, and `getTrash` is raised. A tween without a property serves as the busy
 * timer that keeps the next thing out meanwhile.
 */
#include "game/world/TrashBin.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LocalizationStringManager.h"
#include "game/hud/Notification.h"

namespace sl {
namespace {

constexpr float kBusySeconds = 1;
constexpr float kFlightSeconds = 0.4f;
constexpr float kLidLift = 0.4f;
constexpr float kLidSeconds = 0.2f, kLidOpenSeconds = 0.6f;

}  // namespace

void TrashBin::OnStart() {
    Placeable::OnStart();
    // The resting height is read once, before any lid tween, so repeated openings cannot make it
    // drift.
    baseCapPos = cap->LocalPosition().y;
    gameObject->Get<Collider>()->contactEntered.Subscribe(*this, &TrashBin::OnContact);
}

void TrashBin::OnContact(Collider& other) {
    // By the body, so that a rack goes in whole whichever of its tanks touches first.
    const Ref<Rigidbody> body = other.AttachedBody();
    const Ref<Pickable> object = body ? body->gameObject->Get<Pickable>() : nullptr;
    if (!destroying.Running() && isStationary && object && object->destroyable) Recycle(*object);
}

void TrashBin::Recycle(Pickable& object) {
    destroying = Tween(*this, Property::None, kBusySeconds, nullptr);
    ShowInfo(Strings().itemRecycled);
    object.Vanish({object, &Pickable::OnRecyled});
    TweenMove(*object.transform, pos->Position(), kFlightSeconds);
    TweenLocalMove(*cap, Property::Y, baseCapPos + kLidLift, kLidSeconds);
    // The lid is up at 0.2 s, starts down at 0.6 and is shut at 0.8, before the busy second ends.
    TweenLocalMove(*cap, Property::Y, baseCapPos, kLidSeconds).Delay(kLidOpenSeconds);
    getTrash.Raise();
}

}  // namespace sl
