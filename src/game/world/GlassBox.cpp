#include "game/world/GlassBox.h"

#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/world/Pickable.h"

namespace sl {

namespace {

/// By then the save has been read.
constexpr float kLookAtSaveAfter = 1;

}  // namespace

void GlassBox::OnTapped() {
    Interactable::OnTapped();
    if (Refs().storeDatabase->storeLevel < kRequiredLevel) return;
    AdsManagerAdmob::instance->ShowRewardVideo({*this, &GlassBox::Claim}, Constants::RW_GetSlotMachine);
}

void GlassBox::OnStart() {
    CallAfter(*this, kLookAtSaveAfter, [this] {
        if (Refs().saveManager->freeSlotMachineClaimed) Destroy(gameObject);
    });
}

void GlassBox::Claim() {
    Pickable& machine = *slotMachineCustomer;
    machine.gameObject->SetParent(nullptr);
    machine.GiveBody();
    machine.canSave = machine.canBurn = true;
    Refs().saveManager->freeSlotMachineClaimed = true;
    Refs().saveManager->SaveWorldThisFrame();
    Destroy(gameObject);
}

}  // namespace sl
