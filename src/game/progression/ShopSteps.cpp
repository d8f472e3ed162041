/*
 * Runs the steps for ordering a product, opening the store and serving customers. The steps keep
 * little state: on each update they read the screens, the stock and the player's hands, and work
 * out anew where to point and what to say. DeliveryGuide is shared by the opening and serving
 * steps and pairs a target with its hint. Completion comes from events such as a delivery or a
 * payment, or from finding that the goal has been met already.
 */
#include "game/progression/ShopSteps.h"

#include "engine/ui/Button.h"
#include "game/computer/ItemLists.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/StorePanel.h"
#include "game/core/LicenseSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Entrances.h"
#include "game/world/Container.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/Player.h"
#include "game/world/RewardedItemBox.h"
#include "game/world/StoreBoard.h"
#include "game/world/StoreProperties.h"

namespace sl {

namespace {

constexpr float kOverBoard = 0.7f;
/// At this many times the market's price, few customers buy.
constexpr float kOverpriced = 1.3f;

Ref<CashierTable> FirstCheckout(const StoreProperties& store) {
    return store.cashierTables.empty() ? nullptr : store.cashierTables.front();
}

// Null when no unlocked product is within the player's cash. The limit starts at that cash and
// drops to each product taken: with 50 in cash and packages at 60, 40 and 30, the first is passed
// over, then 40 and 30 are taken in turn. Of equal prices the last one listed wins.
const ProductSO* CheapestAffordableProduct() {
    const StoreDatabase& database = *Refs().storeDatabase;
    const ProductSO* cheapest = nullptr;
    for (const LicenseSO* license : database.licensesUnlocked) {
        for (const ProductSO* product : license->items) {
            if (product->packagePrice <= (cheapest ? cheapest->packagePrice : database.cash)) cheapest = product;
        }
    }
    return cheapest;
}

bool HoldsGoods(const ItemBox& carton) {
    return !carton.itemList.empty() && carton.productData;
}

/// Furniture with a face that takes the product, one that holds it already if there is one.
Ref<Container> ShelfFor(const StoreProperties& store, const ProductSO& product) {
    Ref<Container> any;
    for (const Ref<Container>& shelf : store.containersList) {
        for (const Ref<ItemArea>& face : shelf->itemAreas) {
            if (!face->Accepts(product)) continue;
            if (face->productData == &product) return shelf;
            // Kept as a fallback while the search goes on for a face that already holds the
            // product.
            if (!any) any = shelf;
        }
    }
    return any;
}

/// The nearest loose carton with goods in it, not counting a gift that is still on offer.
Ref<ItemBox> NearestDelivery() {
    const Vec3 player = Refs().player->transform->Position();
    Ref<ItemBox> nearest;
    for (const Ref<Pickable>& object : Refs().storeDatabase->spawnedPickables) {
        const auto carton = object.As<ItemBox>();
        if (!carton || !HoldsGoods(*carton) || carton->gameObject->Get<RewardedItemBoxAddOn>()) continue;
        const auto distance = [&](const ItemBox& box) { return glm::distance(box.transform->Position(), player); };
        if (!nearest || distance(*carton) < distance(*nearest)) nearest = carton;
    }
    return nearest;
}

}  // namespace

// A carton in the player's hands decides the lead: to furniture, or nowhere if the carton is empty
// or nothing takes its product. With empty hands, or with something else in them, the lead is the
// nearest delivery.
DeliveryGuide::Lead DeliveryGuide::Next(const StoreProperties& store) const {
    if (const auto held = Refs().player->pickupObject.As<ItemBox>()) {
        const Ref<Container> shelf = HoldsGoods(*held) ? ShelfFor(store, *held->productData) : nullptr;
        return shelf ? Lead{shelf->gameObject, &stockHint} : Lead{};
    }
    const Ref<ItemBox> carton = NearestDelivery();
    return carton ? Lead{carton->gameObject, &fetchHint} : Lead{};
}

void OpenPCTutorial::OnUpdateObjective() {
    InteractableObjectTapTutorial::OnUpdateObjective();
    // Checked on the panel itself, so the step completes however the computer was opened.
    if (Refs().uiManager->pcPanel->IsOpening()) OnCompleteObjective();
}

Ref<GameObject> OpenPCTutorial::Target() const {
    return Store().pc ? Store().pc->gameObject : nullptr;
}

void OrderAProductTutorial::OnStartObjective() {
    ObjectTurorial::OnStartObjective();
    // A product ordered before this step began counts too, so the player isn't asked to buy
    // another.
    onItsWay = std::ranges::any_of(Refs().deliverer->Undelivered(),
                                   [](const Order& order) { return order.GetItemData().type == ItemType::Product; });
    // An order without products leaves the flag as it was, so it can't cancel a product that is
    // already coming.
    storePanel->onProcessBuy.Subscribe(Listener(),
                                       [this](const std::vector<ProductSO*>& bought) { onItsWay |= !bought.empty(); });
    Refs().deliverer->delivered.Subscribe(Listener(), [this](ItemType type) {
        if (type == ItemType::Product) OnCompleteObjective();
    });
}

void OrderAProductTutorial::OnUpdateObjective() {
    ObjectTurorial::OnUpdateObjective();
    // The cash may have gone on the very order being waited for, so a player is let off only when
    // nothing is on its way.
    if (!onItsWay && !CheapestAffordableProduct()) return OnCompleteObjective();
    const Ref<GameObject> control = onItsWay ? nullptr : NextControl();
    // The hand is replaced only when the control changes. Without this check it would be destroyed
    // and spawned again on every update.
    if ((hand ? hand->Parent() : nullptr) == control) return;
    Destroy(hand);
    hand = control ? Spawn(handTemplate, control) : nullptr;
}

void OrderAProductTutorial::Stop() {
    ObjectTurorial::Stop();
    Destroy(hand);
}

Ref<GameObject> OrderAProductTutorial::Target() const {
    return onItsWay ? Refs().deliverer->spawnPoint->gameObject : nullptr;
}

// Works from the outside in: the computer, the tab, the cart, then the product's row. Nothing is
// remembered between calls, so a player who closes the screen or changes tab is pointed back to
// the right control.
Ref<GameObject> OrderAProductTutorial::NextControl() const {
    const UIManager& hud = *Refs().uiManager;
    if (!hud.pcPanel->IsOpening()) return Refs().player->pickupObject ? nullptr : hud.shopBtn->gameObject;
    if (hud.pcPanel->selectingTab != storeTab) return storeTab->gameObject;
    const bool cartOpen = storePanel->cart->gameObject->ActiveSelf();
    if (!storePanel->Orders().empty()) {
        if (!cartOpen) return storePanel->cartBtn;
        // A cart that costs more than the player has can't be bought: at 60 in the cart and 50 in
        // cash the hand goes to the clear button, and once the cart is empty the search for an
        // affordable product starts over. A total equal to the cash can be bought.
        return storePanel->TotalPrice() > Refs().storeDatabase->cash ? storePanel->clearBtn : storePanel->buyBtn;
    }
    // The cart is empty here, so the way on is back to the products.
    if (cartOpen) return storePanel->backBtn;
    Ref<GameObject> add;
    storePanel->gameObject->ForEach<ProductRowCellView>([&](const ProductRowCellView& cell) {
        // Only an active row counts. If none shows that product, the result is null and no hand
        // appears.
        if (cell.addBtn->gameObject->ActiveInHierarchy() && cell.CompareData(CheapestAffordableProduct()))
            add = cell.addBtn->gameObject;
    });
    return add;
}

void OpenStoreTutorial::OnUpdateObjective() {
    InteractableObjectTapTutorial::OnUpdateObjective();
    if (Store().isOpened) OnCompleteObjective();
}

// The arrow may lead to a delivery, but TapTarget stays with targetObject, so tapping a carton
// doesn't complete the step.
Ref<GameObject> OpenStoreTutorial::Target() const {
    const Ref<GameObject> lead = delivery.Next(Store()).target;
    return lead ? lead : targetObject;
}

// The address tells the two kinds of target apart, since a carton or shelf from the delivery guide
// needs the usual height.
Vec3 OpenStoreTutorial::Offset(const GameObject& target) const {
    return &target == targetObject.Get() ? kUp * kOverBoard : InteractableObjectTapTutorial::Offset(target);
}

const LocalizedString& OpenStoreTutorial::Hint() const {
    const DeliveryGuide::Lead lead = delivery.Next(Store());
    return lead.hint ? *lead.hint : InteractableObjectTapTutorial::Hint();
}

Ref<GameObject> CheckoutTutorial::Target() const {
    return FirstCheckout(Store()) ? FirstCheckout(Store())->gameObject : nullptr;
}

void CheckoutProcessTutorial::OnStartObjective() {
    ObjectTurorial::OnStartObjective();
    // Shows the count at zero before the first payment arrives.
    Describe(checkoutCount, kCheckouts);
    OnEveryPayment([this] {
        Describe(++checkoutCount, kCheckouts);
        if (checkoutCount >= kCheckouts) OnCompleteObjective();
    });
}

// Follows from the hint, compared by address and not by text, so the arrow and the words can't
// disagree. The hints for a closed store, for overpriced goods and for being sold out with no
// delivery have no target.
Ref<GameObject> CheckoutProcessTutorial::Target() const {
    const LocalizedString& shown = Hint();
    if (&shown == &delivery.fetchHint || &shown == &delivery.stockHint) return delivery.Next(Store()).target;
    return &shown == &awayHint && FirstCheckout(Store()) ? FirstCheckout(Store())->gameObject : nullptr;
}

const LocalizedString& CheckoutProcessTutorial::Hint() const {
    const StoreProperties& store = Store();
    const auto& onDisplay = store.GetDisplayedItemDictionary();
    // A waiting customer settles the matter: whatever the shelves or prices are like, all that is
    // left is for the player to be at the checkout.
    const bool queueing =
        std::ranges::any_of(store.cashierTables, [](const auto& table) { return !table->Queue().empty(); });
    if (!queueing) {
        if (!store.isOpened) return closedHint;
        // Has to come before the price check, because all_of is true for an empty list and would
        // blame the prices when nothing is on display.
        if (onDisplay.empty()) {
            const DeliveryGuide::Lead lead = delivery.Next(store);
            return lead.hint ? *lead.hint : soldOutHint;
        }
        // With a market price of 10 the limit is 13, so 14 is too dear and 12 is not. One fairly
        // priced product is enough to rule this cause out.
        const auto dear = [](const DisplayedProduct& shown) {
            return shown.product->price > shown.product->marketPrice * kOverpriced;
        };
        if (std::ranges::all_of(onDisplay, dear)) return overpricedHint;
    }
    return std::ranges::any_of(store.cashierTables, &CashierTable::InCheckoutView) ? hint : awayHint;
}

}  // namespace sl
