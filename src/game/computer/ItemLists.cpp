/*
 * Fills the rows of the two ordering lists and keeps the number of packages chosen in each. Both
 * kinds of row pass their item to Offer, which sets the shared parts and resets the amount, and
 * AddToCard sends the choice to the store panel. The products come from all licenses, so a row
 * must work out for itself whether it is locked.
 */
#include "game/computer/ItemLists.h"

#include "engine/ui/Button.h"
#include "game/computer/StorePanel.h"
#include "game/core/LicenseSO.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"

namespace sl {

namespace {

// One owned license that holds the product is enough.
bool Licensed(const ProductSO& product) {
    return std::ranges::any_of(Refs().storeDatabase->licensesUnlocked, [&](const LicenseSO* license) {
        return std::ranges::count(license->items, &product) > 0;
    });
}

}  // namespace

void ItemOffer::AddAmount(int addAmount) {
    // From 3 packages, adding -5 gives 1. The total price needs an item, so Offer must have run
    // first.
    amount = std::max(1, amount + addAmount);
    amountText->SetText(std::to_string(amount));
    totalPriceText->SetText(MoneyText(item->packagePrice * float(amount)));
}

void ItemOffer::ClearSelection() {
    // Takes the amount to 0, which AddAmount raises to 1, and so refreshes both texts as well.
    AddAmount(-amount);
}

void ItemOffer::AddToCard() {
    if (!locked) storePanel->AddToCart(*item, amount);
}

void ItemOffer::Offer(const ItemSO& offered, const ContainerSO* container, bool isLocked) {
    item = &offered;
    locked = isLocked;
    icon->SetSprite(offered.itemIcon);
    // An item without a brand gets its name alone; otherwise the brand follows on a second,
    // coloured line.
    const char* pattern = offered.itemBrand.empty() ? "{0}" : "{0}\n<#FFD772>{1}";
    itemName->Bind(LocalizedString::Plain(pattern).With(offered.itemNameLocalized, offered.itemBrand));
    containerName->gameObject->SetActive(container != nullptr);
    containerImage->gameObject->SetActive(container != nullptr);
    if (container) {
        containerName->Bind(container->containerTypeLocalized);
        containerImage->SetSprite(container->containerIcon);
    }
    unitPrice->SetText(MoneyText(offered.packagePrice));
    newIcon->SetActive(offered.isNew);
    // Comes after the item is set, because the total is worked out from its price. It also keeps a
    // reused row from carrying over the last item's amount.
    ClearSelection();
}

void ProductRowCellView::LoadData(ProductSO& data) {
    const bool unlicensed = !Licensed(data);
    // Shows the first container type, or none if the product lists none.
    Offer(data, data.containerTypes.empty() ? nullptr : data.containerTypes.front(), unlicensed);
    packageSize->SetText(std::to_string(data.packageSize));
    lockPanel->SetActive(unlicensed);
}

void FurnitureRowCellView::LoadData(ItemSO& data) {
    // The cast gives null for furniture that is not a container, which hides the container's name
    // and icon. Furniture is never locked.
    Offer(data, dynamic_cast<const ContainerSO*>(&data), false);
}

void ProductsPanel::AddRecentProduct(const std::vector<ProductSO*>& products) {
    // A set, so a product ordered again is still held once.
    recentProducts.insert(products.begin(), products.end());
}

void ProductsPanel::OnStart() {
    PCGridPanel::OnStart();
    storePanel->onProcessBuy.Subscribe(*this, &ProductsPanel::AddRecentProduct);
}

std::vector<ProductSO*> ProductsPanel::LoadData() {
    std::vector<ProductSO*> products;
    for (const LicenseSO* license : Refs().storeDatabase->allLicensesData) {
        products.insert(products.end(), license->items.begin(), license->items.end());
    }
    return products;
}

std::vector<ItemSO*> FurniturePanel::LoadData() {
    return Refs().storeDatabase->allFurnituresData;
}

}  // namespace sl
