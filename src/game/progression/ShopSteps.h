#pragma once

#include "game/progression/Tutorial.h"

namespace sl {

class StorePanel;
class StoreProperties;
class TabBtn;

// The tutorial's steps about ordering, opening and serving.

/// Leads a step that needs goods on the shelves to a delivery that is still in its carton: to the carton, and then,
/// once it is in the player's hands, to furniture that takes it.
struct DeliveryGuide {
    LocalizedString fetchHint, stockHint;

    struct Lead {
        /// Null while no delivery waits.
        Ref<GameObject> target;
        const LocalizedString* hint = nullptr;
    };
    Lead Next(const StoreProperties& store) const;
};

/// The HUD's shortcut to the computer does as well as a tap on it.
class OpenPCTutorial final : public InteractableObjectTapTutorial {
    void OnUpdateObjective() override;
    Ref<GameObject> Target() const override;
};

/// The computer's screen hides the objective, so a hand points at each control in turn. A player who has spent all
/// their cash is let off, because it is the steps to come that earn more.
class OrderAProductTutorial final : public ObjectTurorial {
public:
    Ref<StorePanel> storePanel;
    Ref<TabBtn> storeTab;
    Template handTemplate;
    LocalizedString waitingHint;

private:
    void OnStartObjective() override;
    void OnUpdateObjective() override;
    void Stop() override;
    Ref<GameObject> Target() const override;
    Vec3 Offset(const GameObject&) const override { return {}; }
    const LocalizedString& Hint() const override { return onItsWay ? waitingHint : ObjectTurorial::Hint(); }
    Ref<GameObject> NextControl() const;

    Ref<GameObject> hand;
    bool onItsWay = false;
};

/// A delivery that waits comes first, so that there is more to sell.
class OpenStoreTutorial final : public InteractableObjectTapTutorial {
public:
    DeliveryGuide delivery;

    Ref<GameObject> Target() const override;

private:
    void OnUpdateObjective() override;
    Ref<GameObject> TapTarget() const override { return targetObject; }
    Vec3 Offset(const GameObject&) const override;
    const LocalizedString& Hint() const override;
};

class CheckoutTutorial final : public InteractableObjectTapTutorial {
    Ref<GameObject> Target() const override;
};

/// Its hint and its arrow turn to whatever keeps customers from coming to the checkout.
class CheckoutProcessTutorial final : public ObjectTurorial {
public:
    LocalizedString closedHint, soldOutHint, overpricedHint, awayHint;
    /// For shelves that have been sold out.
    DeliveryGuide delivery;

    Ref<GameObject> Target() const override;

private:
    static constexpr int kCheckouts = 2;

    void OnStartObjective() override;
    const LocalizedString& Hint() const override;

    int checkoutCount = 0;
};

}  // namespace sl
