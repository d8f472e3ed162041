/*
 * Gathers what the rest of the game asks of the HUD and applies it to widgets and panels. Callers
 * set or take back holds at any point in a frame, and LateUpdate turns the five sets of holds into
 * open or closed layers, usable buttons and the reminder. Context buttons are spawned into slots
 * by RegisterInteraction, and Update lets the number keys press the one under a slot's middle. The
 * day summary runs as a coroutine, because it must wait for the camera's flight and for a level-up
 * prize.
 */
#include "game/hud/UIManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "game/computer/DaySumaryPanel.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/SetPricePanel.h"
#include "game/core/AudioManager.h"
#include "game/core/BackgroundMusicSelector.h"
#include "game/core/DeveloperKeys.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTab.h"
#include "game/hud/InfoBar.h"
#include "game/hud/InfoBox.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/Modal.h"
#include "game/hud/Notification.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/LevelUpPanel.h"
#include "game/world/Player.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr float kToggleSeconds = 0.5f;
/// A sale above this share of the market price floats up in green.
constexpr float kFairShare = 0.9f;
constexpr float kRoundingSlack = 1e-4f;
// Both amounts are negative, so adding them takes cash and energy away.
constexpr float kDeveloperCash = -6500;
constexpr int kDeveloperEnergy = -5;

}  // namespace

// Like the four setters below, this records the hold and leaves the widget alone until LateUpdate.
void UIManager::HideOverlay(const Object& holder, bool isHide) {
    overlayHidden.Set(holder, isHide);
}

void UIManager::HideConsistent(const Object& holder, bool isHide) {
    consistentHidden.Set(holder, isHide);
}

void UIManager::DisableShopBtn(const Object& holder, bool isDisable) {
    shopDisabled.Set(holder, isDisable);
}

void UIManager::DisableDecorBtn(const Object& holder, bool isDisable) {
    decorDisabled.Set(holder, isDisable);
}

void UIManager::DisableShopBtnReminder(const Object& holder, bool isDisable) {
    reminderHidden.Set(holder, isDisable);
}

// Once a frame, so that a layer does not flicker when one panel hands the screen to the next.
void UIManager::LateUpdate() {
    interactionBox->SetCloseUp(bool(overlayHidden));
    // Repeating these calls every frame is harmless: Open and Close return early when the layer is
    // already there or on its way.
    if (overlayHidden) {
        overlay->Close();
    } else {
        overlay->Open();
    }
    if (consistentHidden) {
        consistentUI->Close();
    } else if (!consistentUI->IsOpen()) {
        // This layer comes back without its entrance: KillTween ends the pop-in that Open has just
        // begun. The order matters, since KillTween does nothing while the layer is closing.
        consistentUI->Open();
        consistentUI->KillTween();
    }
    shopBtn->SetInteractable(!shopDisabled);
    decorBtn->SetInteractable(!decorDisabled);
    shopBtnReminder->SetActive(!reminderHidden);
}

void UIManager::SetConsistentLayer(GameObject& element, bool isTrue) {
    // With the local pose kept, the element has the same offset in its new layer, which need not
    // be the same spot on screen.
    element.SetParent((isTrue ? consistentUI : overlay)->gameObject, Keep::LocalPose);
    if (isTrue) element.SetSiblingIndex(0);
}

void UIManager::ToggleUIvisibility() {
    isUIvisible = !isUIvisible;
    // Only the alpha changes. The object stays active, so Update goes on reading the key that
    // brings the HUD back.
    TweenAlpha(gameObject->GetOrAdd<CanvasGroup>(), isUIvisible ? 1 : 0, kToggleSeconds);
}

Ref<InteractionButton> UIManager::RegisterInteraction(const LocalizedString& buttonText, Callback<> callback,
                                                      bool isAdsBtn, const std::string& tutorialKey,
                                                      int consistentPos) {
    const Ref<GameObject> object = Spawn(interactionBox->buttonTemplate, interactionBox->GetSlot(consistentPos));
    object->SetSiblingIndex(0);
    const Ref<InteractionButton> button = object->Get<InteractionButton>();
    button->onPressed = std::move(callback);
    button->InitButton(buttonText, isAdsBtn);
    if (!tutorialKey.empty()) button->OpenTutorial(tutorialKey);
    interactionButtons.push_back(button);
    return button;
}

void UIManager::UnregisterInteraction(Ref<InteractionButton> button) {
    if (!button) return;
    std::erase(interactionButtons, button);
    // Emptying the callback and hiding the object first means that the button can neither be seen
    // nor do anything, whether or not Destroy takes effect at once.
    button->onPressed = {};
    button->gameObject->SetActive(false);
    Destroy(button->gameObject);
}

void UIManager::ShowInteractHint(const LocalizedString& text) {
    if (interactHintText->Binding() != text) interactHintText->Bind(text);
    interactHint->SetActive(true);
}

void UIManager::HideInteractHint() {
    interactHint->SetActive(false);
}

void UIManager::SetHoldIndicator(float fillAmount) {
    holdIndicator->gameObject->Parent()->SetActive(fillAmount != 0);
    holdIndicator->SetFill(fillAmount);
}

void UIManager::SetBoxItemIndicator(int itemLeft) {
    boxItemIndicator->SetActive(itemLeft >= 0);
    // A negative count returns before the exchange, so the last bound count is remembered: after
    // 3, -1, 3 the text is still right and is not bound again. The initial -1 equals no count that
    // gets this far, so the first one is bound.
    if (itemLeft < 0 || std::exchange(shownItemsLeft, itemLeft) == itemLeft) return;
    const char* color = itemLeft > 0 ? "<#00CAFF>" : "<#FF0000>";
    boxItemText->Bind(Strings().itemBoxCount.With(fmt::format("{}{}<#FFFFFF>", color, itemLeft)));
}

void UIManager::ShowInfoBox(bool isOn, const ProductSO* productData, int count, const BoxSO* boxData,
                            Ref<GameObject> inspectingObject) {
    // Filled before it is shown, so the box does not come up with the previous product.
    if (isOn) infoBox->ShowInfo(productData, count, boxData, inspectingObject);
    infoBox->gameObject->SetActive(isOn);
}

void UIManager::UpdateCurrency(bool instant) {
    infoBar->UpdateCash(instant);
    infoBar->UpdateEnergy(instant);
}

void UIManager::UpdateStoreLevel(int storeLevel, float exp) {
    infoBar->UpdateStoreLevel(storeLevel, exp);
}

void UIManager::UpdateStoreLevel(int storeLevel, float exp, int expAdd) {
    infoBar->UpdateStoreLevel(storeLevel, exp, expAdd);
}

void UIManager::OpenCashierTab(bool isOn, bool isCash, CashierTable& cashierTable) {
    isOn ? cashierTab->OpenTab(isCash, cashierTable) : cashierTab->Close(cashierTable);
}

void UIManager::SpawnCheckoutCashEffect(Vec3 position, float amount, float marketPrice) {
    const Vec3 point = Scene::Get<MainCamera>().WorldToScreenPoint(position);
    // A point behind the camera has no proper place on screen, so it gets no text.
    if (point.z <= 0) return;
    const Ref<Text> text = Spawn(cashEffectTemplate, CheckoutCashEffectParent)->Get<Text>();
    // Converts pixels to canvas units: at 2 pixels per unit, pixel (800, 600) becomes (400, 300).
    text->GetRect().SetPosition(Vec2(point) / Scene::Get<Interface>().PixelsPerUnit());
    text->SetText(MoneyText(amount));
    text->SetColor(amount > kFairShare * marketPrice + kRoundingSlack ? kGreen : kRed);
}

void UIManager::LoadMusic() {
    // Runs when the picker answers. An empty path changes nothing, while a file that yields no
    // sound brings up a warning and leaves the music as it was.
    const auto play = [](const std::filesystem::path& path) {
        if (path.empty()) return;
        if (SoundPtr track = Sound::FromFile(path)) {
            Refs().audioManager->bgMusicSelector->PlayCustomTrack(std::move(track));
        } else {
            ShowWarning("settings.musicUnreadable");
        }
    };
    Host().shell->PickFile({*this, play});
}

void UIManager::Update() {
    const Input& input = Scene::Get<Input>();
    constexpr Key kSlotKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    for (int slot = 0; slot < int(std::size(kSlotKeys)); ++slot) {
        if (input.WentDown(kSlotKeys[slot])) PressButtonAt(slot);
    }
    if (DeveloperPressed(Key::Digit5)) ToggleUIvisibility();
    if (DeveloperPressed(Key::Digit6)) Refs().storeDatabase->AddCash(kDeveloperCash, "Cheat");
    if (DeveloperPressed(Key::Digit7)) Refs().storeDatabase->AddEnergy(kDeveloperEnergy, "Cheat");
}

// A key reaches only what a finger could, so it does nothing behind a panel.
void UIManager::PressButtonAt(int slot) {
    // Asks the interface what lies at the middle of the slot instead of looking in
    // interactionButtons, so a panel on top takes the hit. The control that is hit may be a child
    // of the button, hence the search through its parents.
    const Vec2 middle = interactionBox->GetSlot(slot)->Get<Rect>()->CanvasArea().Center();
    const Ref<PointerArea> control = Scene::Get<Interface>().ReceiverAt(middle);
    if (!control) return;
    if (const auto button = control->gameObject->GetInParent<InteractionButton>()) button->OnPressed();
}

Routine UIManager::IE_OpenDaySummary() {
    constexpr float kFlightSeconds = 3;
    daySummaryBtn->gameObject->SetActive(false);
    pcPanel->Close();
    if (setPricePanel->inited) setPricePanel->gameObject->SetActive(false);
    Refs().player->DisableFirstPersonCamera(*daySummaryPanel, true);
    TakeScreen(*daySummaryPanel, kFullScreen);
    // The longer blend must be set before the summary camera is activated, so that this switch
    // uses it. It is put back after the flight, or later camera changes would be just as slow.
    const float usualBlendTime = std::exchange(Scene::Get<MainCamera>().defaultBlendTime, kFlightSeconds);
    daySummaryPanel->daySummayCam->SetActive(true);
    co_await RealSeconds(kFlightSeconds);
    Scene::Get<MainCamera>().defaultBlendTime = usualBlendTime;
    // A prize still on show belongs in the day's accounts.
    co_await Until([this] { return !levelUpPanel->Busy(); });
    daySummaryPanel->gameObject->SetActive(true);
}

}  // namespace sl
