/*
 * Runs the counter as a placed object and as a view the player can enter. Tapping it opens the
 * view, and leaving closes it; both go through SetCheckoutView, which takes or gives back the shop
 * buttons, the player and the screen in one go. Whether the view is open is read from the camera
 * object, and whether a cashier is hired from the cashier's object, so switching either object
 * changes what the scanning and payment code allows. A hired cashier is counted down by a routine
 * and saved with the table.
 */
#include "game/customers/CashierTable.h"

#include "engine/physics/FirstPersonCharacter.h"
#include "engine/scene/Input.h"
#include "game/core/AudioManager.h"
#include "game/core/DeveloperKeys.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierNPC.h"
#include "game/hud/Modal.h"
#include "game/hud/Notification.h"
#include "game/world/CameraController.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr int kLeaveSlot = 3;
/// By then the view has come round, and nobody sees the jump.
constexpr float kMovePlayerDelay = 0.5f;
constexpr float kCashierPitch = 22;
constexpr float kCashierYaw = 292;

}  // namespace

void CashierTable::Update() {
    if (InCheckoutView()) {
        ScanTappedItem();
        UpdateLeaveButton();
    }
    // The keys below act on the head of the queue, so they need a customer whose basket is on the
    // counter.
    if (!customerReady) return;
    if (DeveloperPressed(Key::T)) ProcessPayment();
    if (DeveloperPressed(Key::C)) AutoCheckout();
}

void CashierTable::ShowHint() {
    Refs().uiManager->ShowInteractHint(Strings().checkoutString);
}

void CashierTable::OnTapped() {
    Placeable::OnTapped();
    // One that lies about has no place to stand behind it.
    if (!isStationary) return;
    if (HaveCashierNPC()) return ShowWarning(Strings().alreadyHaveCashier);
    Refs().audioManager->PlayOneShot(Refs().audioManager->dingSound, transform->Position());
    // Every stay begins free to leave, with the badge on. Both are set before SetCheckoutView,
    // which draws the leave button from them.
    committed = false;
    leaveHasAdBadge = true;
    SetCheckoutView(true);
    movingPlayer = StartRoutine(IE_MovePlayer());
}

void CashierTable::LeaveCheckout() {
    // Leaving within the first half second must cancel the move, or the player would still be
    // teleported behind the counter afterwards.
    movingPlayer.Stop();
    SetCheckoutView(false);
    if (AdBreakDue()) Refs().uiManager->adBreak->SetActive(true);
}

void CashierTable::SetCheckoutView(bool isOn) {
    UIManager& ui = *Refs().uiManager;
    ui.DisableShopBtn(*this, isOn);
    ui.DisableShopBtnReminder(*this, isOn);
    ui.DisableDecorBtn(*this, isOn);
    Refs().player->interacting.Set(*this, isOn);
    TakeScreen(*this, isOn ? kCloseUp : kTakesNothing);
    // The camera goes first: the three calls below ask InCheckoutView, and would otherwise refresh
    // for the state just left.
    cashierCam->SetActive(isOn);
    UpdateLeaveButton();
    OutlineReadiedItems();
    ShowBoard();
}

void CashierTable::UpdateLeaveButton() {
    // A fire calls the customer away in mid-sale, and somebody has to put it out.
    const bool mayLeave = !committed || (store && !store->burning.empty());
    leave.ShowIf(InCheckoutView() && mayLeave, Strings().leaveString, *this, &CashierTable::LeaveCheckout,
                 {.slot = kLeaveSlot, .adBadge = leaveHasAdBadge});
}

void CashierTable::ShowBoard() {
    // The payment phase outlives the view. A player who leaves during a fire loses the board, and
    // gets it back for the same payment on returning.
    Refs().uiManager->OpenCashierTab(paymentPhase && InCheckoutView(), paymentType == PaymentType::Cash, *this);
}

Routine CashierTable::IE_MovePlayer() {
    co_await Seconds(kMovePlayerDelay);
    const GameObject& player = *Refs().player->gameObject;
    player.Get<FirstPersonCharacter>()->Teleport(playerPos->Position());
    // The yaw is relative to the table: one turned by 90 asks for 382, the same direction as 22.
    player.Get<CameraController>()->Face(transform->Yaw() + kCashierYaw, kCashierPitch);
}

bool CashierTable::HaveCashierNPC() const {
    return cashierNPC->gameObject->ActiveSelf();
}

void CashierTable::EnableCashier(float time, int cashierSkin) {
    SetCashierVisual(cashierSkin);
    cashierNPC->gameObject->SetActive(true);
    // The new time replaces what was left of an earlier hire; it is not added to it.
    cashierTimeLeft = time;
    // Whatever the player had begun is the cashier's to finish.
    paymentPhase = committed = false;
    ShowBoard();
    // Without this, a second hire would leave two countdowns running, each taking its own second
    // off the time.
    cashierCountdown.Stop();
    cashierCountdown = StartRoutine(IE_DisableCashier());
}

void CashierTable::SetCashierVisual(int index) {
    cashierNPC->wardrobe->Wear(index);
}

Routine CashierTable::IE_DisableCashier() {
    while (cashierTimeLeft > 0) {
        // Only time with the store open counts. A hire of 3 ends after three open passes, however
        // many closed ones lie between.
        if (store && store->isOpened) --cashierTimeLeft;
        cashierNPC->ShowTimeLeft(cashierTimeLeft);
        co_await Seconds(1);
    }
    // A cashier whose time is up stays until the sale under way is settled or its customer has
    // gone. Scanning outside the view depends on the cashier being active.
    co_await Until([this] { return !exchangeMoneyPhase; });
    cashierNPC->gameObject->SetActive(false);
}

bool CashierTable::VerifyPick() {
    // Closing the store is not enough: the table stays put until the last customer is off the list
    // too.
    if (store && (store->isOpened || !Refs().gameManager->customers.empty())) {
        ShowWarning(Strings().cantPickTable);
        return false;
    }
    return Placeable::VerifyPick();
}

void CashierTable::Picked(Player& player) {
    if (store) store->RemoveCashierTable(this);
    Placeable::Picked(player);
    // The wardrobe's object is hidden, not the cashier's own, which HaveCashierNPC reads.
    cashierNPC->wardrobe->gameObject->SetActive(false);
}

void CashierTable::StandIn(Ref<StoreProperties> home) {
    Placeable::StandIn(home);
    if (store) store->AddCashierTable(this);
    cashierNPC->wardrobe->gameObject->SetActive(true);
}

void CashierTable::OnRecyled() {
    for (const Ref<StoreProperties>& each : Refs().storeDatabase->allStores) each->SearchCashierTable(*this);
}

void CashierTable::OnOnDisable() {
    Placeable::OnOnDisable();
    if (!SceneStands()) return;
    // The view holds the buttons, the player and the screen in this table's name, so a table that
    // vanishes while in use has to let go of them.
    if (InCheckoutView()) SetCheckoutView(false);
    if (store) store->RemoveCashierTable(this);
}

std::shared_ptr<InteractableData> CashierTable::Serialize() const {
    return NewRecord<CashierTableData>();
}

void CashierTable::Serialize(InteractableData& data) const {
    Placeable::Serialize(data);
    auto& record = dynamic_cast<CashierTableData&>(data);
    record.cashierTimeLeft = cashierTimeLeft;
    record.cashierSkin = cashierNPC->wardrobe->Worn();
}

void CashierTable::Deserialize(const InteractableData& data) {
    Placeable::Deserialize(data);
    const auto& record = dynamic_cast<const CashierTableData&>(data);
    if (isStationary) StandIn(store);
    SetCashierVisual(record.cashierSkin);
    // The skin is restored even with no time left, but the cashier is not: one saved while
    // finishing a last sale does not come back.
    if (record.cashierTimeLeft > 0) EnableCashier(record.cashierTimeLeft, record.cashierSkin);
}

}  // namespace sl
