/*
 * Keeps the shopping cart, shows it and turns it into a delivery. The orders list is the one
 * record of what is in the cart: ChangeAmount edits it, and UpdateCart copies its totals to the
 * page and to the open cart. The cart's lines are spawned on opening and send their steps back
 * through ChangeAmount. Both ways of buying end in ProcessBuy, which pays, hands over the orders,
 * and then empties the cart.
 */
#include "game/computer/StorePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/computer/PCScreenManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Entrances.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/Constants.h"
#include "game/world/Deliverer.h"

namespace sl {

namespace {

/// A total may be this far above the cash through rounding alone.
constexpr double kRoundingSlack = 0.001;
constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.1f;

// The second tween waits 0.1 seconds, just as long as the first one takes, so the target grows to
// 1.2 and is back at 1 after 0.2 seconds.
void Pulse(Transform& target) {
    TweenScale(target, Vec3(kPulseScale), kPulseSeconds);
    TweenScale(target, Vec3(1), kPulseSeconds).Delay(kPulseSeconds);
}

}  // namespace

float StorePanel::TotalPrice() const {
    float total = 0;
    for (const Order& order : orders) total += order.GetItemData().packagePrice * float(order.amount);
    return RoundToCents(total);
}

int StorePanel::TotalPackageCount() const {
    int count = 0;
    for (const Order& order : orders) count += order.amount;
    return count;
}

void StorePanel::AddToCart(const ItemSO& item, int amount) {
    ChangeAmount(item, amount);
    PulseTotals();
    ShowInfo(Strings().itemAdded);
}

int StorePanel::ChangeAmount(const ItemSO& item, int step) {
    auto order = std::ranges::find(orders, item.serializationKey, &Order::itemDataKey);
    // An item new to the cart starts at 0 packages, so the step below serves for adding and
    // changing alike. emplace may move the list's storage, hence the fresh iterator.
    if (order == orders.end()) order = orders.emplace(order, item, 0);
    // The amount is copied out because the order may be erased next. With 2 packages and a step of
    // -5 it clamps to 0, the order goes, and 0 is returned.
    const int amount = order->amount = std::clamp(order->amount + step, 0, Order::kMostPackages);
    if (amount == 0) orders.erase(order);
    UpdateCart();
    return amount;
}

void StorePanel::OpenCart() {
    DestroyLines();
    // From hidden, so that its entrance replaces an exit that is under way.
    cart->gameObject->SetActive(false);
    cart->gameObject->SetActive(true);
    for (const Order& order : orders) {
        instancedOrderUI.push_back(Spawn(cartLineTemplate, cartItemBox)->Get<OrderUI>());
        instancedOrderUI.back()->Init(*this, order);
    }
    UpdateCart();
}

void StorePanel::CloseCart() {
    DestroyLines();
    cart->Close();
}

void StorePanel::Clear() {
    orders.clear();
    PulseTotals();
    ShowInfo(Strings().cartCleared);
    DestroyLines();
    UpdateCart();
}

void StorePanel::BuyWithVoucher() {
    // Nobody should sit through an ad to learn that the cart is empty.
    if (orders.empty()) return ShowWarning(Strings().cartEmpty);
    // discountValue is read when the callback runs, not when the ad is asked for. ProcessBuy then
    // checks the cart again, as it may have changed meanwhile.
    AdsManagerAdmob::instance->ShowRewardVideo({*this, [this] { ProcessBuy(discountValue); }}, Constants::RW_Voucher);
}

void StorePanel::Start() {
    TabPanel::Start();
    RerollVoucher();
    UpdateCart();
}

void StorePanel::ProcessBuy(float discount) {
    if (orders.empty()) return ShowWarning(Strings().cartEmpty);
    StoreDatabase& database = *Refs().storeDatabase;
    // The discount is rounded to cents before it is taken off. For 19.99 at 15 percent, 2.9985
    // becomes 3.00 and the total is 16.99.
    const float total = TotalPrice() - RoundToCents(TotalPrice() * discount / 100);
    if (total <= 0 || double(database.cash - total) <= -kRoundingSlack) return RefuseForCash();

    // The check above lets the total exceed the cash by a hair, so the charge is capped at the
    // cash and cannot push it below zero.
    database.AddCash(-std::min(total, database.cash), "OrderItems");
    Refs().deliverer->AddOders(orders, true);
    Refs().saveManager->SaveWorldThisFrame();
    // Gathered before Clear empties the orders. Items that are not products are delivered but left
    // out of the event.
    std::vector<ProductSO*> products;
    for (const Order& order : orders) {
        if (auto* product = dynamic_cast<ProductSO*>(&order.GetItemData())) products.push_back(product);
    }
    onProcessBuy.Raise(products);

    // Clear shows a notice of its own, so the success message comes after it.
    CloseCart();
    Clear();
    Refs().uiManager->pcPanel->Close();
    RerollVoucher();
    ShowSuccess(Strings().orderComplete);
}

void StorePanel::RerollVoucher() {
    const int percent = Random().Pick(vouchers);
    discountValue = float(percent);
    voucherText->SetText(std::to_string(percent) + "%");
}

void StorePanel::UpdateCart() {
    for (const auto& text : {totalPriceText, cartTotal}) text->SetText(MoneyText(TotalPrice()));
    for (const auto& text : {totalPackage, cartCount}) text->SetText(std::to_string(TotalPackageCount()));
    emptyNotice->SetActive(orders.empty());
}

void StorePanel::PulseTotals() {
    Pulse(*totalPriceText->transform);
    // The count's parent is scaled, so that what surrounds the number grows with it.
    Pulse(*totalPackage->gameObject->Parent()->transform);
}

void StorePanel::DestroyLines() {
    for (const Ref<OrderUI>& line : instancedOrderUI) {
        // A line that was stepped down to 0 has destroyed itself but still has its entry here.
        if (line) Destroy(line->gameObject);
    }
    instancedOrderUI.clear();
}

void OrderUI::Init(StorePanel& page, const Order& order) {
    storePanel = page;
    item = &order.GetItemData();
    gameObject->name = item->name;
    productName->Bind(LocalizedString::Plain("{0} {1}").With(item->itemNameLocalized, item->itemBrand));
    unitPrice->SetText(MoneyText(item->GetUnitPrice()));
    itemImage->SetSprite(item->itemIcon);
    Show(order.amount);
}

void OrderUI::AddAmount(int step) {
    // Shows the amount that the cart returns, not the one asked for, so the line stays right when
    // the step is clamped.
    Show(storePanel->ChangeAmount(*item, step));
    if (amount == 0) Destroy(gameObject);
}

void OrderUI::Show(int packages) {
    amount = packages;
    unitCount->SetText(std::to_string(amount));
    // Counts whole packages, unlike the unit price beside it: 2 packages at 12 make 24.
    totalPrice->SetText(MoneyText(item->packagePrice * float(amount)));
}

}  // namespace sl
