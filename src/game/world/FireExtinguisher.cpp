/*
 * Runs a tank's valve, fuel, spray and recoil. SetValve is the one switch: it starts or stops the
 * particles and the sound and sets the grip, and while the valve is open Update pushes, sprays and
 * drains each frame. Forces and grip go through Mount, so the `rack` reference, which the rack
 * sets and clears, decides whether the tank or the whole rack is driven.
 */
#include "game/world/FireExtinguisher.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/world/FireExtinguisherRack.h"
#include "game/world/FireObject.h"
#include "game/world/Pointer.h"
#include "game/world/UpkeepRecords.h"

namespace sl {
namespace {

/// Newtons.
constexpr float kRecoil = 20, kBlast = 25;
constexpr float kSprayRadius = 1.5f, kSprayLength = 3;
constexpr LayerMask kSprayed{layer::kPickable, layer::kInteractable, layer::kFire};
constexpr PhysicsMaterial kSlippery{.friction = 0.05f, .bounciness = 0.2f};

}  // namespace

void FireExtinguisher::SetValve(bool open) {
    // Asking an empty tank to open takes the closing branch below.
    isOpened = open && maxFuel > 0;
    if (isOpened) {
        particle->Play();
        spraySound->mute = Refs().audioManager->MuteSfx();
        spraySound->volume = Refs().audioManager->volume;
        spraySound->Play();
    } else {
        particle->Stop();
        spraySound->Stop();
    }
    UpdateGrip();
}

void FireExtinguisher::PutTank() {
    // The rack records the tank and picks the slot first; the tank then goes into the slot that
    // was returned.
    if (pointingObject && pointingObject->HaveRoom()) PutInto(pointingObject->PutTank(*this, hitpoint));
}

void FireExtinguisher::Picked(Player& player) {
    Pickable::Picked(player);
    if (rack) {
        // Must come before TakeTank, which clears `rack`: an open tank may have left the rack
        // slippery, and afterwards Mount would lead to the tank instead.
        rack->SetMaterial({});
        rack->TakeTank(*this);
    }
    fuelText->gameObject->SetActive(true);
}

void FireExtinguisher::PickableUpdate() {
    Pickable::PickableUpdate();
    const LocalizedString& label = isOpened ? Strings().closeString : Strings().openString;
    // The new state is fixed when the button is set up, so a press does what its label says.
    valveBtn.ShowIf(maxFuel > 0, label, *this, [this, open = !isOpened] { SetValve(open); });
    // The text is rebuilt only when the rounded number changes, as from 99.6 (100) to 99.4 (99).
    // The initial -1 matches no fuel level, so the first pass writes it.
    if (const int fuel = int(std::lround(maxFuel)); std::exchange(shownFuel, fuel) != fuel) {
        fuelText->SetText(std::to_string(fuel));
    }

    const auto hit = CastFromPointer(kReach, {layer::kPickable, layer::kDefault});
    // A tank that hangs in the rack counts as the rack.
    ShiftHighlight(pointingObject, hit ? hit->gameObject->GetInParent<FireExtinguisherRack>() : nullptr);
    if (hit) hitpoint = hit->point;
    putBtn.ShowIf(pointingObject && pointingObject->HaveRoom(), Strings().put, *this, &FireExtinguisher::PutTank,
                  {.slot = kPutSlot});
}

void FireExtinguisher::Dropped() {
    Pickable::Dropped();
    ShiftHighlight(pointingObject, {});
    fuelText->gameObject->SetActive(false);
    valveBtn.Hide();
    putBtn.Hide();
    UpdateGrip();
}

std::shared_ptr<InteractableData> FireExtinguisher::Serialize() const {
    return NewRecord<FireExtinguisherData>();
}

void FireExtinguisher::Serialize(InteractableData& data) const {
    Pickable::Serialize(data);
    dynamic_cast<FireExtinguisherData&>(data).maxFuel = maxFuel;
}

void FireExtinguisher::Deserialize(const InteractableData& data) {
    // In a rack, the slot says where it is.
    if (!rack) Pickable::Deserialize(data);
    maxFuel = dynamic_cast<const FireExtinguisherData&>(data).maxFuel;
}

void FireExtinguisher::OnStart() {
    Pickable::OnStart();
    spraySound->clip = Refs().audioManager->spraySound;
}

void FireExtinguisher::Update() {
    if (!isOpened) return;
    // Refreshed ahead of the test for stopped time, so that muting works during a pause too.
    spraySound->mute = Refs().audioManager->MuteSfx();
    if (Time::Delta() <= 0) return;
    Recoil();
    Spray();
    // Clamping makes the fuel land on exactly 0, which the next line compares with.
    maxFuel = std::max(maxFuel - Time::Delta(), 0.f);
    if (maxFuel == 0) SetValve(false);
}

void FireExtinguisher::Recoil() {
    const Ref<Rigidbody> body = Mount().rb;
    if (!body) return;
    // Backwards with a random sideways part. Normalizing keeps the strength the same in any
    // direction, and a frame of 0.02 seconds gives an impulse of 20 * 0.02 = 0.4.
    const Vec3 push = Normalized(forcePos->Right() * float(Random().Range(-1, 1)) - forcePos->Forward());
    body->AddImpulseAt(push * kRecoil * Time::Delta(), forcePos->Position());
}

void FireExtinguisher::Spray() {
    const Vec3 direction = forcePos->Forward();
    for (const RaycastHit& hit :
         Physics::SphereCastAll(forcePos->Position(), kSprayRadius, direction, kSprayLength, kSprayed)) {
        const Ref<Rigidbody> body = hit.collider->AttachedBody();
        if (const Ref<FireObject> fire = hit.gameObject->Get<FireObject>()) {
            fire->Extinguish();
        } else if (body && body != Mount().rb) {
            body->AddImpulse(direction * kBlast * Time::Delta());
        }
    }
}

Pickable& FireExtinguisher::Mount() {
    return rack ? static_cast<Pickable&>(*rack) : *this;
}

void FireExtinguisher::UpdateGrip() {
    Mount().SetMaterial(isOpened ? kSlippery : PhysicsMaterial());
}

}  // namespace sl
