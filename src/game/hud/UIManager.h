#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Holds.h"

namespace sl {

class BlackTransitionScreen;
class BoxSO;
class Button;
class DaySumaryPanel;
class CashierTab;
class CashierTable;
class DeliveryPanel;
class DynamicButton;
class Image;
class InfoBar;
class InfoBox;
class InteractionBox;
class InteractionButton;
class InteractionTutorial;
class LanguagePanel;
class LevelUpPanel;
class LocalizedString;
class Notification;
class NumpadKeyboard;
class PCScreenManager;
class ProductSO;
class SetPricePanel;
class RateBox;
class StoreCleanBar;
class Text;
class UIFadeZoomIn;

/// Lets a context button flow with the others instead of taking a fixed slot.
inline constexpr int kFlowingSlot = -1;

/// The HUD's hub: it knows every widget and panel, and shows and hides the HUD's two layers.
class UIManager final : public Component {
public:
    /// The world-facing controls, hidden by panels and close-up views alike.
    Ref<UIFadeZoomIn> overlay;
    /// What stays up in close-up views; only full-screen panels hide it.
    Ref<UIFadeZoomIn> consistentUI;

    Ref<InteractionBox> interactionBox;
    Ref<DynamicButton> interactionBtn;
    Ref<InteractionTutorial> interactionTutorialPanel;
    Ref<GameObject> interactHint, boxItemIndicator;
    Ref<Text> interactHintText, boxItemText;
    /// Its parent is shown and hidden with it.
    Ref<Image> holdIndicator;
    /// In neither layer: the cash stays in view over the computer's screen.
    Ref<InfoBar> infoBar;
    Ref<InfoBox> infoBox;
    Ref<DeliveryPanel> deliveryPanel;
    Ref<CashierTab> cashierTab;
    Ref<StoreCleanBar> storeCleanBar;
    /// Markers that trash, fire and smokers activate.
    Ref<GameObject> cleanNoti, fireNoti, smokeWarning;
    /// The day clock drives these four. The first child of `timeBoxEffect` takes the colour of the hour.
    Ref<Text> time;
    Ref<Image> timeBoxEffect;
    Ref<Button> daySummaryBtn;
    Ref<GameObject> skipToMorningPanel;
    Ref<Button> shopBtn, decorBtn;
    Ref<GameObject> shopBtnReminder;
    Ref<GameObject> CheckoutCashEffectParent;
    Template cashEffectTemplate;

    Ref<PCScreenManager> pcPanel;
    Ref<Notification> notification;
    Ref<NumpadKeyboard> numpadKeyboard;
    Ref<SetPricePanel> setPricePanel;
    Ref<BlackTransitionScreen> blackTransitionScreen;
    Ref<LanguagePanel> languagePanel;
    Ref<DaySumaryPanel> daySummaryPanel;
    Ref<LevelUpPanel> levelUpPanel;
    Ref<GameObject> productShipmentTutorial;
    Ref<GameObject> settingPanel, whatsNew;
    Ref<RateBox> rateBox;
    /// Activate it on leaving the checkout, if AdBreakDue().
    Ref<GameObject> adBreak;

    /// The registered context buttons, oldest first.
    std::vector<Ref<InteractionButton>> interactionButtons;
    bool isUIvisible = true;

    // Each of these lasts until every holder that asked for it has taken it back or is gone.
    void HideOverlay(const Object& holder, bool isHide);
    void HideConsistent(const Object& holder, bool isHide);
    void DisableShopBtn(const Object& holder, bool isDisable);
    void DisableDecorBtn(const Object& holder, bool isDisable);
    void DisableShopBtnReminder(const Object& holder, bool isDisable);

    /// Moves `element` to the back of the consistent layer, or into the overlay.
    void SetConsistentLayer(GameObject& element, bool isTrue);
    void ToggleUIvisibility();

    /// World objects keep a ContextButton, which calls these two.
    Ref<InteractionButton> RegisterInteraction(const LocalizedString& buttonText, Callback<> callback,
                                               bool isAdsBtn = false, const std::string& tutorialKey = "",
                                               int consistentPos = kFlowingSlot);
    void UnregisterInteraction(Ref<InteractionButton> button);

    /// These five cost nothing when called every frame with the same values.
    void ShowInteractHint(const LocalizedString& text);
    void HideInteractHint();
    /// 0 hides the ring.
    void SetHoldIndicator(float fillAmount);
    /// A negative count hides it.
    void SetBoxItemIndicator(int itemLeft);
    /// With no product, the inspector shows an empty carton.
    void ShowInfoBox(bool isOn, const ProductSO* productData = nullptr, int count = 0, const BoxSO* boxData = nullptr,
                     Ref<GameObject> inspectingObject = nullptr);

    /// Brings the cash and energy on screen to the database's.
    void UpdateCurrency(bool instant);
    void UpdateStoreLevel(int storeLevel, float exp);
    void UpdateStoreLevel(int storeLevel, float exp, int expAdd);

    void OpenCashierTab(bool isOn, bool isCash, CashierTable& cashierTable);
    /// Floats the amount of a scanned unit up from a point of the world.
    void SpawnCheckoutCashEffect(Vec3 position, float amount, float marketPrice);
    /// Takes the screen, flies the view out to the street, and brings up the day's accounts.
    void OpenDaySummaryPanel() { StartRoutine(IE_OpenDaySummary()); }
    /// Lets the player pick a file to play as the music.
    void LoadMusic();

private:
    /// Reads the number keys.
    void Update() override;
    Routine IE_OpenDaySummary();
    void LateUpdate() override;
    void PressButtonAt(int slot);

    Holds overlayHidden, consistentHidden, shopDisabled, decorDisabled, reminderHidden;
    int shownItemsLeft = -1;
};

}  // namespace sl
