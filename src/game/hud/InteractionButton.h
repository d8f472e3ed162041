#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/Icon.h"
#include "game/hud/UIManager.h"

namespace sl {

/// The icons of the context buttons.
struct ButtonImageSO {
    Icon throwIcon, closeIcon, openIcon, takeIcon, placeIcon, leaveIcon, setPriceIcon;
    Icon cleanIcon, depositIcon, withdrawIcon, deliveryIcon, rotate45Icon, rotate5Icon;
};

// The first-use tutorials that the save remembers.
inline constexpr const char* kPlaceTutorial = "Place";
inline constexpr const char* kSetPriceTutorial = "Set Price";

/// Leaving the checkout now would bring an ad, which its button warns of with a badge.
bool AdBreakDue();

/// One context button. Its icon follows its label, and it repeats its action while it is held.
class InteractionButton final : public Component {
public:
    Callback<> onPressed;
    Ref<Text> text;
    Ref<Image> iconPlace;
    const ButtonImageSO* imageSO = nullptr;
    /// Takes the label's key as its name, for analytics and scripts.
    Ref<GameObject> control;
    Ref<GameObject> tutorial, ads;

    /// `label` must outlive the button, as the strings of the LocalizationStringManager do.
    void InitButton(const LocalizedString& label, bool showsAdBadge);
    const LocalizedString* Label() const { return textString; }

    void PointerDown();
    void PointerUp() { isPressing = false; }
    void OnPressed();

    /// After a moment, masks the screen until this button is pressed.
    void OpenTutorial(const std::string& key);
    void StopTutorial();

private:
    void Update() override;
    void OnDisable() override;
    void ChangeIconButton();
    Routine IE_Tutorial(std::string key);

    const LocalizedString* textString = nullptr;
    bool isAdsBtn = false;
    bool isPressing = false;
    /// A press waits here for the cooldown, so that a tap shorter than a frame or than the cooldown still counts.
    bool pressPending = false;
    float cooldown = 0;
    /// Lifts the button above the mask while its tutorial is showing.
    Ref<Component> lift;
    Ref<InteractionTutorial> mask;
};

struct ContextOptions {
    int slot = kFlowingSlot;
    bool adBadge = false;
    /// A first-use tutorial to run; one that the save remembers runs only until it has been seen.
    const char* tutorial = "";
};

/// A world object's context button, which exists while a condition holds and goes when its owner does.
/// Asking for what is already shown costs nothing, so ask on every frame.
class ContextButton {
public:
    ContextButton() = default;
    ContextButton(const ContextButton&) = delete;
    ContextButton& operator=(const ContextButton&) = delete;

    /// `placeBtn.ShowIf(canPlace, strings.placeString, *this, &Crate::Place)`. Another label makes another button.
    template <class Owner, class Fn>
    void ShowIf(bool condition, const LocalizedString& label, Owner& owner, Fn action, ContextOptions options = {}) {
        if (!condition) {
            Hide();
        } else if (!button || button->Label() != &label) {
            Register(label, {owner, std::move(action)}, options);
        }
    }
    template <class Owner, class Fn>
    void Show(const LocalizedString& label, Owner& owner, Fn action, ContextOptions options = {}) {
        ShowIf(true, label, owner, std::move(action), options);
    }
    void Hide();

    bool Shown() const { return bool(button); }

private:
    void Register(const LocalizedString& label, Callback<> action, ContextOptions options);

    Ref<InteractionButton> button;
};

/// Where the context buttons go. The flowing ones fill the same places as the fixed slots, from slot 0 on.
class InteractionBox final : public Component {
public:
    std::vector<Ref<GameObject>> slots;
    Ref<GameObject> layout;
    Template buttonTemplate;
    /// The last slot's two places. In a close-up view it moves to a corner, where it covers nothing that is tapped.
    Ref<GameObject> walkingPlace, closeUpPlace;

    void SetCloseUp(bool closeUp);

    Ref<GameObject> GetSlot(int slotIndex) const { return slotIndex == kFlowingSlot ? layout : slots.at(slotIndex); }
};

/// The mask behind a context button whose first-use tutorial is showing.
class InteractionTutorial final : public Component {
public:
    Ref<InteractionButton> button;

    void Skip();
};

}  // namespace sl
