/*
 * Lets a held-out payment be taken once, by the player's touch in Update or by a direct call to
 * SendMethod, then passes it to the customer's table through HandTo, where cash and card part
 * ways.
 */
#include "game/customers/MoneyReceiveMethod.h"

#include "engine/render/Outline.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/CounterTouch.h"

namespace sl {
namespace {

/// Keeps the finger that scanned the last unit from taking the money too.
constexpr float kGraceSeconds = 0.5f;
constexpr float kHandOverSeconds = 0.5f;

}  // namespace

void MoneyReceiveMethod::Update() {
    if (!checkingOut || !npc->cashierTable) return;
    const bool forPlayer = !npc->cashierTable->HaveCashierNPC();
    outline->SetEnabled(forPlayer);
    elapsedTime += Time::Delta();
    if (forPlayer && elapsedTime > kGraceSeconds && TouchedAtCounter<MoneyReceiveMethod>() == this) SendMethod();
}

void MoneyReceiveMethod::SendMethod() {
    if (!checkingOut || !gameObject->ActiveSelf()) return;
    // Cleared before the event and the hand-over, so that a second call returns early and the
    // table is paid once.
    checkingOut = false;
    npc->onGiveMoney.Raise();
    outline->SetEnabled(false);
    // Let go of the hand first, so that the customer's movement no longer carries it during the
    // tween.
    gameObject->SetParent(nullptr);
    HandTo(*npc->cashierTable);
}

void CashReceiveMethod::HandTo(CashierTable& table) {
    table.ReceiveCash(money);
    const auto putAway = [this] { gameObject->SetActive(false); };
    TweenMove(*transform, table.tray->cashSpawnPos->Position(), kHandOverSeconds).OnComplete({*this, putAway});
}

void CardReceiveMethod::HandTo(CashierTable& table) {
    table.ReceiveCard();
    TweenMove(*transform, table.cardPos->Position(), kHandOverSeconds);
    TweenRotate(*transform, table.cardPos->Rotation(), kHandOverSeconds);
}

}  // namespace sl
