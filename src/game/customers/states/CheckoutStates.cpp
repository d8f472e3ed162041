/*
 * Takes a customer from the queue through handing over the basket and offering money to the
 * reaction and departure. Progress lives in members that outlast a visit to a state, namely
 * readied, scanned, given and settlement, and entry tests them to skip what is finished. The scan
 * and payment handlers stay subscribed while their states are not current, so they store the
 * outcome first and act on it at once only if the customer is there to do so.
 */
#include "game/customers/states/CheckoutStates.h"

#include "engine/scene/Scene.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/CustomerCues.h"
#include "game/customers/MoneyReceiveMethod.h"

namespace sl {
namespace {

constexpr float kPutAwaySeconds = 0.5f;
/// From further off its spot than this, a customer's money may be out of the cashier's view.
constexpr float kWithinReach = 0.6f;
constexpr float kSqueezeSeconds = 1;

void FaceCashier(NPC& npc) {
    npc.TurnTo(npc.cashierTable->playerPos->Position());
}

/// Someone whom furniture keeps from the counter squeezes through: a sale that cannot end would hold up the player.
void StepUp(NPC& npc) {
    const Vec3 spot = npc.cashierTable->QueueSlot(0).Position();
    if (glm::distance(spot, npc.transform->Position()) <= kWithinReach) return FaceCashier(npc);
    TweenMove(*npc.transform, spot, kSqueezeSeconds);
    // The facing is worked out from the spot, not from where the customer stands now, so it is
    // right when the slide ends.
    TweenRotate(*npc.transform, LookRotation(Flat(npc.cashierTable->playerPos->Position() - spot)), kSqueezeSeconds);
}

void PutAway(Ref<GameObject> tender, const Transform& bag) {
    tender->SetParent(bag.gameObject);
    TweenLocalMove(*tender->transform, {}, kPutAwaySeconds).OnComplete({*tender, [tender] { Destroy(tender); }});
}

}  // namespace

void NPCMoveToQueue::EnterState() {
    NPCMove::EnterState();
    npc->updateQueue.Subscribe(*this, [this] { npc->MoveToQueueSlot(); });
}

void NPCWaitQueue::EnterState() {
    NPCIdle::EnterState();
    if (!npc->cashierTable) return npc->MoveToDespawn();
    // The head of the queue moves on before any idle clip or subscription is set up.
    if (npc->queueIndex == 0) return npc->ChangeState(*waitCheckout);
    PlayAnim();
    npc->updateQueue.Subscribe(*this, [this] { npc->MoveToQueueSlot(); });
    FaceCashier(*npc);
}

void NPCWaitQueue::PlayAnim() {
    // Each clip picks its successor when it ends, so the fidgeting goes on until the next state
    // plays a clip.
    Play(Random().Pick(idleAnims), {*this, &NPCWaitQueue::PlayAnim});
}

void NPCWaitCheckout::EnterState() {
    NPCIdle::EnterState();
    npc->bag->gameObject->SetActive(false);
    StepUp(*npc);
    if (scanned) return npc->ChangeState(*pay);
    // On a return from a fire with scanning unfinished, the basket is already with the cashier.
    // Going on would lay it out and subscribe a second time.
    if (std::exchange(readied, true)) return;
    Play(layOut, {*this, [this] { Play(animation); }});
    npc->onItemCheckoutDone.Subscribe(*this, &NPCWaitCheckout::OnItemCheckoutDone);
    // The table is told last, when the handler for the end of scanning is already in place.
    npc->cashierTable->CustomerReady(*npc);
}

void NPCWaitCheckout::OnItemCheckoutDone(float totalPrice) {
    // The last unit may be scanned while the customer is away from the counter. The flag and the
    // price are kept, and the next entry goes straight to payment.
    scanned = true;
    pay->SetTotalPrice(totalPrice);
    if (IsCurrent()) npc->ChangeState(*pay);
}

float NPCPay::DrawCashOffer(const std::vector<float>& amounts, float total) {
    const int last = int(amounts.size()) - 1;
    // With amounts 5, 10, 20, 50, 100 and a total of 12, covering is 2. One time in seven the
    // offer is 12 exactly, two in seven it is index 2 + 5 cut to 4, so 100, and otherwise 20, 50
    // or 100. An amount equal to the total counts as covering it.
    const auto enough = std::ranges::lower_bound(amounts, total);
    const int covering = enough == amounts.end() ? 0 : int(enough - amounts.begin());
    const int whim = Random().Range(0, 7);
    if (whim == 0) return total;
    if (whim <= 2) return amounts[std::min(covering + 5, last)];
    return amounts[Random().Range(covering, std::min(covering + 3, last) + 1)];
}

void NPCPay::EnterState() {
    if (given) return npc->ChangeState(*waitPayment);
    NPCIdle::EnterState();
    Play(animation, {*this, [this] { Play(payIdle); }});
    StepUp(*npc);
    npc->onGiveMoney.Subscribe(*this, &NPCPay::OnGiveMoney);
    // The choice is made once, so a customer who fled comes back with the same tender and the same
    // sum.
    if (!tender) ChooseTender();
    tender->SetActive(true);
}

void NPCPay::ExitState() {
    npc->onGiveMoney.Unsubscribe(*this);
    // Money not yet taken is hidden while the customer is away; once given, it stays out until
    // Leave puts it in the bag.
    if (!given) tender->SetActive(false);
}

void NPCPay::ChooseTender() {
    // A table's first two sales show the player one of each kind.
    const int sales = npc->cashierTable->checkoutCount;
    // A count of 0 gives cash, 1 a card, and from 2 on it is an even draw.
    const bool byCard = sales == 1 || (sales > 1 && Random().Range(0, 2) == 1);
    tender = byCard ? npc->card : npc->cash;
    if (!byCard) tender->Get<CashReceiveMethod>()->money = DrawCashOffer(npc->cashAmountToGive, totalPrice);
}

void NPCPay::OnGiveMoney() {
    given = true;
    npc->ChangeState(*waitPayment);
}

void NPCWaitPayment::InitState(NPC& owner) {
    NPCIdle::InitState(owner);
    owner.animationPlayer->On(cue::kGrabCash, {*this, [this] { npc->cashierTable->tray->Clear(); }});
    owner.onPlayerMakePayment.Subscribe(*this, &NPCWaitPayment::OnPlayerMakePayment);
}

void NPCWaitPayment::EnterState() {
    NPCIdle::EnterState();
    if (settlement) React();
}

void NPCWaitPayment::OnPlayerMakePayment(PaymentResultType result, PaymentType type, bool haveChange) {
    if (settlement) return;
    if (result == PaymentResultType::Wrong) {
        // A wrong attempt leaves settlement empty, so the player can try again.
        if (IsCurrent()) Play(wrongAnim, {*this, [this] { Play(animation); }});
        return;
    }
    const bool cash = type == PaymentType::Cash;
    const bool overpaid = cash && result == PaymentResultType::Overpay;
    // An overpaid cash sale takes the change and then plays overpayAnim. A card sale ends with
    // correctAnim, even if haveChange is set.
    settlement = {.takesChange = overpaid || (cash && haveChange), .overpaid = overpaid};
    if (IsCurrent()) React();
}

void NPCWaitPayment::React() {
    if (settlement->overpaid) {
        Play(grabCash, {*this, [this] { Play(overpayAnim, {*this, &NPCWaitPayment::Leave}); }});
    } else {
        Play(settlement->takesChange ? grabCash : correctAnim, {*this, &NPCWaitPayment::Leave});
    }
}

void NPCWaitPayment::Leave() {
    npc->bag->gameObject->SetActive(true);
    PutAway(npc->card, *npc->bag);
    PutAway(npc->cash, *npc->bag);
    npc->cashierTable->DeQueueCustomer();
    npc->MoveToDespawn();
}

}  // namespace sl
