#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

class Text;

/// The display on a checkout table.
class TillScreen final : public Component {
public:
    Ref<GameObject> waitingPanel, cashPanel, cardPanel;
    /// On the waiting panel: the words that it shows between sales, and the line of the running total.
    Ref<GameObject> waitingText, totalWaitingText;
    Ref<Text> totalWaiting, totalCash, totalCard;
    Ref<Text> receive, change, give;
    /// Of the change given.
    Color tooLittle, enough;

    void ShowIdle();
    void ShowTotal(float total);
    void ShowCashPayment(float received, float due);
    /// Red until it covers the change that is due.
    void ShowGiven(float given);
    void ShowCardPayment() { ChangeScreen(*cardPanel); }

private:
    void Awake() override { ShowIdle(); }
    void Start() override;
    void ChangeScreen(const GameObject& shown);

    float changeDue = 0;
};

}  // namespace sl
