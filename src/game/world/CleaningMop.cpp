/*
 * Runs the mop while it is held. PickableUpdate looks for litter or a bucket along the view, keeps
 * it in pointingObject and offers the buttons that fit. Clean only starts the stroke; it is
 * PickableUpdate that cleans what is aimed at while the stroke runs. PutMob hands the mop over to
 * a bucket, and Dropped ends the stroke, the highlight and the buttons.
 */
#include "game/world/CleaningMop.h"

#include "game/core/AudioManager.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/world/CleaningBucket.h"
#include "game/world/Pointer.h"
#include "game/world/Trash.h"

namespace sl {
namespace {

constexpr float kAimRadius = 0.2f;
constexpr int kTwirlOdds = 3;
constexpr float kTwirlSeconds = 0.67f;
constexpr float kSwingDegrees = 10;
constexpr int kSwings = 6;
constexpr float kSwingSeconds = 0.2f;
/// The upward part of a view that is 30 degrees below the level. Any steeper, and the mop is thrown level.
constexpr float kSteepestThrow = -0.5f;

}  // namespace

void CleaningMop::Clean() {
    if (cleaning.Running()) return;
    Refs().audioManager->PlayOneShot(Refs().audioManager->cleaningSound, transform->Position());
    cleaning = StartRoutine(IE_Wipe());
}

Routine CleaningMop::IE_Wipe() {
    // Out to one side, to and fro, and back to the middle.
    for (int swing = 0; swing <= kSwings + 1; ++swing) {
        // Swing 0 goes to +10 degrees, swings 1 to 6 alternate between -10 and +10, and swing 7
        // returns to 0. The first and last cover half the arc in half the time, so a stroke takes
        // 0.1 + 6 * 0.2 + 0.1 = 1.4 seconds.
        const float yaw = swing > kSwings ? 0 : swing % 2 ? -kSwingDegrees : kSwingDegrees;
        const float seconds = swing == 0 || swing > kSwings ? kSwingSeconds / 2 : kSwingSeconds;
        TweenLocalRotate(*transform, Euler(offsetRot + kUp * yaw), seconds).SetEase(ease::InOutSine);
        co_await Seconds(seconds);
    }
}

void CleaningMop::PutMob() {
    const Ref<CleaningBucket> bucket = pointingObject.As<CleaningBucket>();
    if (bucket && bucket->HaveRoom()) PutInto(bucket->PutMop(*this));
}

void CleaningMop::Picked(Player& player) {
    Pickable::Picked(player);
    // One pick in three gives two full turns, begun from the unrotated pose.
    if (Random().Range(0, kTwirlOdds) == 0) {
        visual->transform->SetLocalRotation({});
        TweenSpin(*visual->transform, kUp, 720, kTwirlSeconds);
    }
    visual->SetActive(Refs().uiManager->isUIvisible);
}

void CleaningMop::PickableUpdate() {
    Pickable::PickableUpdate();
    ShiftHighlight(pointingObject, FindTarget());
    const Ref<Trash> trash = pointingObject.As<Trash>();
    // Without the IsCleaned test, litter would be cleaned again, with another puff, on each frame
    // of the stroke.
    if (trash && cleaning.Running() && !trash->IsCleaned()) {
        trash->OnClean();
        Spawn(smokeVFX, trash->transform->Position(), Scene::Get<MainCamera>().Rotation());
    }
    const Ref<CleaningBucket> bucket = pointingObject.As<CleaningBucket>();
    cleanBtn.ShowIf(!cleaning.Running(), Strings().clean, *this, &CleaningMop::Clean);
    putBtn.ShowIf(bucket && bucket->HaveRoom(), Strings().put, *this, &CleaningMop::PutMob, {.slot = kPutSlot});
}

Ref<Pickable> CleaningMop::FindTarget() const {
    const MainCamera& view = Scene::Get<MainCamera>();
    for (const RaycastHit& hit :
         Physics::SphereCastAll(view.Position(), kAimRadius, view.Forward(), kReach, layer::kPickable)) {
        // Something that the player's head is brushing is not being aimed at.
        if (hit.distance == 0) continue;
        const Ref<Pickable> object = hit.gameObject->Get<Pickable>();
        // The first hit that is not skipped settles it: if that is neither litter nor a bucket,
        // nothing is targeted, even when litter follows in the list.
        return object.As<Trash>() || object.As<CleaningBucket>() ? object : nullptr;
    }
    return nullptr;
}

void CleaningMop::OnThrow() {
    // A throw in mid-stroke would otherwise start from a swung pose.
    transform->SetLocalRotation(Euler(offsetRot));
    const Vec3 forward = Scene::Get<MainCamera>().Forward();
    // A forward.y of -0.6 is thrown level, one of -0.4 along the view.
    ThrowAlong(forward.y <= kSteepestThrow ? Normalized(Flat(forward)) : forward);
}

void CleaningMop::Dropped() {
    Pickable::Dropped();
    cleaning.Stop();
    ShiftHighlight(pointingObject, {});
    // Picked may have hidden it along with the interface.
    visual->SetActive(true);
    cleanBtn.Hide();
    putBtn.Hide();
}

}  // namespace sl
