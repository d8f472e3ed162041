/*
 * Drives a fire from one number, `power`, which sets its size and loudness. Update raises it every
 * frame unless the fire was sprayed in the last three seconds, and Extinguish lowers it until the
 * fire is removed. FireSetter spreads fire separately, on a timer.
 */
#include "game/world/FireObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/core/AudioManager.h"
#include "game/core/Layers.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/world/Pickable.h"

namespace sl {
namespace {

constexpr float kAlarmPower = 5;
/// Power lost for each second of spray; it gains one a second.
constexpr float kSprayRate = 3;
constexpr float kDampSeconds = 3;
constexpr float kSpreadRadius = 1.5f;

}  // namespace

void FireObject::Extinguish() {
    // Does nothing before Start has found the burnable, or once the fire is out, so a second hit
    // can't end it twice.
    if (!burnable || !Enabled()) return;
    power -= kSprayRate * Time::Delta();
    extingushingTimeout = kDampSeconds;
    if (power > 0) return;
    burnable->Extinguish();
    burnable->OnFireAlert(false);
    SetEnabled(false);
    Destroy(gameObject);
}

void FireObject::Start() {
    burnable = &*gameObject->GetInParent<Pickable>();
    // Read before ShowPower changes the scale. Only x is kept, and it serves for all axes.
    originalScale = fireTransform->LocalScale().x;
    fireSound->clip = Refs().audioManager->fireSound;
    ShowPower();
    fireSound->Play();
}

void FireObject::Update() {
    burnable->Burn();
    if (extingushingTimeout > 0) {
        extingushingTimeout -= Time::Delta();
    } else {
        power = std::min(power + Time::Delta(), kFullPower);
    }
    // A fire starting at power 1 gets here after about four seconds, and the alarm is then
    // repeated each frame. Only putting the fire out cancels it.
    if (power > kAlarmPower) RaiseAlarm();
    ShowPower();
}

void FireObject::RaiseAlarm() {
    if (!std::exchange(Refs().saveManager->fireTutShown, true)) Refs().uiManager->fireNoti->SetActive(true);
    burnable->OnFireAlert(true);
}

void FireObject::ShowPower() {
    const AudioManager& audio = *Refs().audioManager;
    fireSound->mute = audio.MuteSfx();
    fireSound->volume = power / kFullPower * audio.volume;
    // Power 15 of 30 shows the fire at half its original size.
    fireTransform->SetLocalScale(originalScale * power / kFullPower);
}

void FireSetter::Start() {
    CallAfter(*this, fireSpreadTime, &FireSetter::Spread);
}

void FireSetter::Spread() {
    for (const Collider* near :
         Physics::OverlapSphere(transform->Position(), kSpreadRadius, {layer::kPickable, layer::kInteractable})) {
        // What the setter stands on is always in reach, and is burning already.
        const Ref<Pickable> fuel = near->gameObject->Get<Pickable>();
        // The first fuel that passes is lit and the search ends; if none does, there is no second
        // try.
        if (!fuel || !fuel->canBurn || fuel->IsBurning()) continue;
        Spawn(fireObject, fuel->gameObject);
        return;
    }
}

}  // namespace sl
