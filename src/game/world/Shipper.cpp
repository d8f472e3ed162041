/*
 * Draws up a buyer's order, matches cartons against its lines and pays when none is left open.
 * OnStart writes the lines and fixes totalValue; ValidateItemBox ticks and removes a matching
 * line, and the last one starts IE_Complete. SetUp has to come before OnStart, because index
 * decides how large the order is. When the buyer is disabled it calls SetUpShipper on its store.
 */
#include "game/world/Shipper.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/services/Tracker.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr int kMostLines = 3;
constexpr int kMostUnitsAtFirst = 2;
/// Dollars a unit.
constexpr float kLeastMargin = 3, kMostMargin = 6;
constexpr float kFlightSeconds = 0.4f;
constexpr float kPayoutDelay = 3;

void OpenLesson() {
    OpenPanel(*Refs().uiManager->productShipmentTutorial);
}

}  // namespace

void ShipmentOrder::SetOrderData(ProductSO& product, int units) {
    productData = &product;
    amount = units;
    productIcon->SetSprite(product.itemIcon);
    productName->Bind(LocalizedString("shipment.line").With(product.itemNameLocalized, product.itemBrand));
    productAmount->SetText(fmt::format("x{}", amount));
}

bool ShipmentOrder::ValidateOrder(const ItemBox& itemBox) {
    // The count must be exact: a line for 4 units refuses a carton with 5 as well as one with 3.
    if (completeOrder->ActiveSelf() || itemBox.productData != productData || std::ssize(itemBox.itemList) != amount) {
        return false;
    }
    completeOrder->SetActive(true);
    return true;
}

float ShipmentOrder::GetOrderValue() const {
    // The margin is added to each unit: a price of 2, a drawn margin of 4 and 3 units make 18.
    // WriteOrder calls this once a line and keeps the sum, so the total does not change later.
    return (Random().Range(kLeastMargin, kMostMargin) + productData->GetUnitPrice()) * float(amount);
}

void Shipper::SetUp(StoreProperties& visited, int number) {
    store = visited;
    index = number;
}

bool Shipper::ValidateItemBox(const ItemBox& itemBox) {
    // The search stops at the first line that accepts, and accepting ticks it, so one carton
    // cannot serve two lines.
    const auto line = std::ranges::find_if(shipmentOrders, [&](auto& order) { return order->ValidateOrder(itemBox); });
    if (line == shipmentOrders.end()) {
        ShowWarning(Strings().packageIncorrect);
        return false;
    }
    // Only the list entry goes; the line stays on the board with its tick. Once the list is empty
    // no carton can match, so the payout starts just once.
    shipmentOrders.erase(line);
    ShowSuccess(Strings().packageReceived);
    received.Raise();
    if (shipmentOrders.empty()) StartRoutine(IE_Complete());
    return true;
}

void Shipper::Stow(ItemBox& itemBox) {
    itemBox.Vanish({itemBox, &Pickable::OnRecyled});
    TweenMove(*itemBox.transform, pos->Position(), kFlightSeconds);
}

void Shipper::OnTapped() {
    Interactable::OnTapped();
    OpenLesson();
}

void Shipper::OnStart() {
    Interactable::OnStart();
    Refs().audioManager->PlayOneShot(Refs().audioManager->carHorn, transform->Position());
    if (index == 0) OpenLesson();
    WriteOrder();
    valueText->SetText(MoneyText(totalValue));
    Tracker::LogName("shipment_order_start");
}

void Shipper::OnOnDisable() {
    Interactable::OnOnDisable();
    if (store) store->SetUpShipper();
}

void Shipper::ShowHint() {
    Refs().uiManager->ShowInteractHint(Strings().shipperHint);
}

void Shipper::WriteOrder() {
    const size_t lines = index == 0 ? 1 : Random().Range(1, kMostLines + 1);
    std::vector<ProductSO*> products = Refs().storeDatabase->OwnedProducts();
    StoreDatabase::Shuffle(products);
    products.resize(std::min(lines, products.size()));
    for (ProductSO* product : products) {
        // Never a whole carton: the player has to count.
        const int most = index == 0 ? std::min(kMostUnitsAtFirst, product->packageSize) : product->packageSize - 1;
        const Ref<ShipmentOrder> line = Spawn(orderTemplate, orderParentTf)->Get<ShipmentOrder>();
        // The + 1 is there because Range leaves out its upper bound. For a package of 12 the first
        // buyer asks for 1 or 2 units, later ones for 1 to 11.
        line->SetOrderData(*product, Random().Range(1, most + 1));
        totalValue += line->GetOrderValue();
        shipmentOrders.push_back(line);
    }
    // The board and the payout must agree to the cent.
    totalValue = RoundToCents(totalValue);
}

Routine Shipper::IE_Complete() {
    co_await Seconds(kPayoutDelay);
    ShowSuccess(Strings().shipmentCompleted);
    Refs().storeDatabase->AddCash(totalValue, "ShipmentPayout");
    // The cash is saved at once, and a crash must not bring the cartons back as well.
    Refs().saveManager->SaveWorldThisFrame();
    Tracker::LogName("shipment_order_complete");
    // Raised before the destruction, while listeners can still use the buyer.
    leaving.Raise();
    Destroy(gameObject);
}

}  // namespace sl
