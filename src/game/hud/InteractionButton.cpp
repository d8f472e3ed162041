/*
 * Carries a context button from an owner's request to its action. ContextButton asks the UIManager
 * for an InteractionButton and later hands it back; while it is up, Update runs the action on a
 * press and repeats it during a hold. A tutorial lifts the button above a shared mask and takes
 * the player's input until the button is pressed, hidden or skipped.
 */
#include "game/hud/InteractionButton.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Modal.h"
#include "game/hud/UITutorial.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kRepeatSeconds = 0.1f;
/// Keeps rounding from costing a repeat one more frame.
constexpr float kRepeatSlack = 1e-5f;
constexpr float kTutorialDelay = 0.3f;

/// Null for a tutorial that the save does not remember.
bool* SeenFlag(std::string_view tutorialKey) {
    TutorialSaveData& seen = Refs().saveManager->tutorialSaveData;
    return tutorialKey == kPlaceTutorial ? &seen.place : tutorialKey == kSetPriceTutorial ? &seen.setPrice : nullptr;
}

}  // namespace

bool AdBreakDue() {
    if (Constants::NoAds() || !Refs().gameManager->firstCustomerInteracted) return false;
    const Ref<StoreProperties> store = Refs().storeDatabase->GetCurrentStore();
    // A fire in the current store holds the ad back; with no current store, the fire test is
    // passed over.
    return AdsManagerAdmob::instance->IsIntertitialAdsReady() && (!store || store->burning.empty());
}

void InteractionBox::SetCloseUp(bool closeUp) {
    const Ref<GameObject> place = closeUp ? closeUpPlace : walkingPlace;
    if (slots.back()->Parent() != place) slots.back()->SetParent(place, Keep::LocalPose);
}

void InteractionButton::InitButton(const LocalizedString& label, bool showsAdBadge) {
    textString = &label;
    isAdsBtn = showsAdBadge;
    control->name = label.Key();
    text->Bind(label);
    ChangeIconButton();
}

void InteractionButton::ChangeIconButton() {
    const LocalizationStringManager& s = Strings();
    const ButtonImageSO& icons = *imageSO;
    // The pairs hold references, so the loop below compares the addresses of the manager's own
    // strings. A copy of a label would match no row, and the icon would stay as it was.
    const std::pair<const LocalizedString&, Icon> table[] = {
        {s.throwString, icons.throwIcon},       {s.closeString, icons.closeIcon},
        {s.openString, icons.openIcon},         {s.takeString, icons.takeIcon},
        {s.placeString, icons.placeIcon},       {s.put, icons.placeIcon},
        {s.leaveString, icons.leaveIcon},       {s.setPriceString, icons.setPriceIcon},
        {s.deliver, icons.deliveryIcon},        {s.clean, icons.cleanIcon},
        {s.deposit, icons.depositIcon},         {s.withdraw, icons.withdrawIcon},
        {s.rotate45String, icons.rotate45Icon}, {s.rotate5String, icons.rotate5Icon},
    };
    for (const auto& [label, icon] : table) {
        if (&label == textString) iconPlace->SetIcon(icon);
    }
}

void InteractionButton::PointerDown() {
    isPressing = pressPending = true;
}

void InteractionButton::Update() {
    // Without an action there is nothing to call, so the button asks to be removed and skips the
    // rest.
    if (!onPressed) return Refs().uiManager->UnregisterInteraction(this);
    ads->SetActive(isAdsBtn && AdBreakDue());

    // Runs down even when nothing is pressed, so a tap after a pause acts at once. A tap 0.04 s
    // after the last action waits out the remaining 0.06 s in pressPending.
    cooldown -= Time::Delta();
    if (cooldown > kRepeatSlack || !(isPressing || pressPending)) return;
    cooldown = kRepeatSeconds;
    pressPending = false;
    OnPressed();
}

void InteractionButton::OnPressed() {
    onPressed();
    StopTutorial();
}

void InteractionButton::OnDisable() {
    isPressing = pressPending = false;
    // A hidden button must not keep the mask up or the input taken.
    StopTutorial();
}

void InteractionButton::OpenTutorial(const std::string& key) {
    StartRoutine(IE_Tutorial(key));
}

Routine InteractionButton::IE_Tutorial(std::string key) {
    co_await Seconds(kTutorialDelay);
    // Also serves as the mark that the tutorial is showing, which StopTutorial tests.
    lift = gameObject->Add<SortOverride>(kLiftedOrder);
    tutorial->SetActive(true);
    mask = Refs().uiManager->interactionTutorialPanel;
    // The mask is shared, so it records which button it currently serves.
    mask->button = this;
    mask->gameObject->SetActive(true);
    TakeScreen(*this, kDialog);

    bool* seen = SeenFlag(key);
    // The tutorial counts as seen once it appears, not once the button is pressed. The exchange
    // returns the old flag, so the save is written only when it turns from false to true.
    if (seen && !std::exchange(*seen, true)) Refs().saveManager->SaveTutorialData();
}

void InteractionButton::StopTutorial() {
    // Pressing, hiding and skipping all lead here, so a second call must do nothing.
    if (!lift) return;
    Destroy(std::exchange(lift, nullptr));
    tutorial->SetActive(false);
    // Another button's tutorial may have taken the mask over since, and then it has to stay up.
    if (mask && mask->button == this) mask->gameObject->SetActive(false);
    ReleaseScreen(*this);
}

void InteractionTutorial::Skip() {
    if (button) button->StopTutorial();
}

void ContextButton::Register(const LocalizedString& label, Callback<> action, ContextOptions options) {
    UIManager& ui = *Refs().uiManager;
    // Null for a key without a flag, in which case the tutorial is passed on at each registration;
    // a remembered one is replaced by an empty key once seen.
    const bool* seen = SeenFlag(options.tutorial);
    // The old button is kept until the new one exists, because its parent and sibling index are
    // needed to place the replacement.
    const Ref<InteractionButton> old = button;
    button = ui.RegisterInteraction(label, std::move(action), options.adBadge, seen && *seen ? "" : options.tutorial,
                                    options.slot);
    if (!old) return;
    // "Open" turns into "Close" where it stands, so that its neighbours do not move from under a finger.
    if (old->gameObject->Parent() == button->gameObject->Parent()) {
        button->gameObject->SetSiblingIndex(old->gameObject->SiblingIndex());
    }
    ui.UnregisterInteraction(old);
}

void ContextButton::Hide() {
    // An owner can outlive the scene references while a scene is taken down, so both are tested
    // before use.
    if (button && SceneReferences::instance && Refs().uiManager) Refs().uiManager->UnregisterInteraction(button);
    button = nullptr;
}

}  // namespace sl
