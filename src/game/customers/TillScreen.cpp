/*
 * Shows one of three panels at a time: waiting, cash or card. ShowTotal writes the sum to all of
 * them, so it is already there when a payment switches panels. ShowCashPayment has to come before
 * ShowGiven, which compares against the change stored there.
 */
#include "game/customers/TillScreen.h"

#include "engine/ui/Text.h"
#include "game/core/Money.h"

namespace sl {

void TillScreen::Start() {
    // Each panel is shown once before the till is first used, so that the first sale finds its lines ready.
    for (const Ref<GameObject>& panel : {cashPanel, cardPanel}) ChangeScreen(*panel);
    ShowIdle();
}

void TillScreen::ShowIdle() {
    waitingText->SetActive(true);
    totalWaitingText->SetActive(false);
    ChangeScreen(*waitingPanel);
}

void TillScreen::ShowTotal(float total) {
    for (Ref<Text> text : {totalWaiting, totalCash, totalCard}) text->SetText(MoneyText(total));
    waitingText->SetActive(false);
    totalWaitingText->SetActive(true);
}

void TillScreen::ShowCashPayment(float received, float due) {
    changeDue = due;
    receive->SetText(MoneyText(received));
    change->SetText(MoneyText(due));
    // Sets the colour for nothing given yet, so `changeDue` must be stored by now; the next line
    // replaces only the text.
    ShowGiven(0);
    give->SetText("$0");
    ChangeScreen(*cashPanel);
}

void TillScreen::ShowGiven(float given) {
    give->SetText(MoneyText(given));
    give->SetColor(given < changeDue ? tooLittle : enough);
}

void TillScreen::ChangeScreen(const GameObject& shown) {
    for (Ref<GameObject> panel : {waitingPanel, cashPanel, cardPanel}) panel->SetActive(panel == &shown);
}

}  // namespace sl
