/*
 * Fills and confirms the naming dialog around one flag, storeNameChanged, which OnEnable reads to
 * choose the starting text and the buttons. Either confirm path ends in ChangeName, which stores
 * the name and closes the dialog.
 */
#include "game/hud/ChangeStoreName.h"

#include "engine/ui/TextField.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/services/AdsManagerAdmob.h"

namespace sl {
namespace {

constexpr const char* kSuggestedName = "UwU";

}  // namespace

void ChangeStoreName::Open() {
    // During the pop-out the object is still active, so activating it would not run OnEnable
    // again; switching it off first makes the field and buttons refill.
    if (gameObject->Get<UIFadeZoomIn>()->Closing()) gameObject->SetActive(false);
    gameObject->SetActive(true);
}

void ChangeStoreName::OnEnable() {
    const StoreDatabase& database = *Refs().storeDatabase;
    const bool renaming = database.storeNameChanged;
    storeNameInput->SetText(renaming ? database.storeName : kSuggestedName);
    if (!renaming) storeNameInput->SelectAll();
    confirmNormal->SetActive(!renaming);
    confirmRW->SetActive(renaming);
    closeBtn->SetActive(renaming);
}

void ChangeStoreName::Confirm(bool isRw) {
    if (!isRw) return ChangeName();
    AdsManagerAdmob::instance->ShowRewardVideo({*this, &ChangeStoreName::ChangeName}, Constants::RW_ChangeStoreName);
}

void ChangeStoreName::ChangeName() {
    const std::string& name = storeNameInput->GetText();
    // An empty field and one of spaces alone both fail here, and the dialog stays open.
    if (name.find_first_not_of(' ') == std::string::npos) return ShowWarning(Strings().storeNameEmpty);
    Refs().storeDatabase->UpdateStoreName(name, true);
    Close();
}

void ChangeStoreName::Close() {
    storeNameInput->SetFocused(false);
    ClosePanel(*gameObject);
}

}  // namespace sl
