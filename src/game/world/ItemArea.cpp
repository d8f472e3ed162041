#include "game/world/ItemArea.h"

#include <algorithm>

#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/world/Container.h"
#include "game/world/Item.h"
#include "game/world/StoreProperties.h"
#include "game/world/WorldRecords.h"

namespace sl {

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kSettleSeconds = 0.25f;

LocalizedString NameOfFirstKind(const ProductSO& product) {
    return product.containerTypes.at(0)->itemNameLocalized;
}

}  // namespace

bool ItemArea::DisplayItem(Ref<Item> item) {
    if (!item) return false;
    if (const LocalizedString* refusal = Refusal(*item->productData)) {
        ShowWarning(refusal->With(NameOfFirstKind(*item->productData)));
        return false;
    }
    SetProduct(item->productData);
    int slot = 0;
    while (UnitOn(slot)) ++slot;
    item->gameObject->SetParent(units->gameObject);
    Admit(*item, slot);
    TweenLocalRotate(*item->transform, SlotRotation(slot), kTurnSeconds);
    item->OnMove(transform->TransformPoint(SlotPosition(slot)));
    UpdateLabel();
    itemDisplace.Raise();
    return true;
}

void ItemArea::Stock(ProductSO& product, const std::vector<int>& slots) {
    const AreaTypeGrid* grid = GridFor(product);
    for (const int slot : slots) {
        if (!grid || slot < 0 || slot >= std::ssize(grid->itemStorePos)) {
            throw std::out_of_range(fmt::format("No slot {} for {}", slot, product.serializationKey));
        }
    }
    for (const int slot : slots) {
        if (UnitOn(slot)) continue;
        SetProduct(&product);
        Item& item = Item::Create(product, *units->gameObject);
        item.transform->SetLocalPosition(SlotPosition(slot));
        item.transform->SetLocalRotation(SlotRotation(slot));
        Admit(item, slot);
    }
    UpdateLabel();
}

void ItemArea::RemoveItem(Item& item) {
    if (std::erase(itemList, &item) == 0) return;
    item.area = nullptr;
    item.container = nullptr;
    if (container->store) container->store->RemoveItem(item);
    SettleOnto(item.slot);
    if (itemList.empty()) SetProduct(nullptr);
    if (!changePriceCam->ActiveSelf()) UpdateLabel();
}

int ItemArea::Capacity(const ProductSO& product) const {
    const AreaTypeGrid* grid = GridFor(product);
    return grid ? int(grid->itemStorePos.size()) : 0;
}

bool ItemArea::IsFull() const {
    return productData && std::ssize(itemList) >= Capacity(*productData);
}

void ItemArea::SetUnitsOnSale(bool onSale) {
    if (!container || !container->store) return;
    for (const Ref<Item>& item : itemList) {
        if (onSale) {
            container->store->DisplayItem(*item);
        } else {
            container->store->RemoveItem(*item);
        }
    }
}

void ItemArea::HighlightArea(bool highlight, int colorIndex) {
    visualize->SetActive(highlight && itemList.empty());
    units->SetEnabled(highlight);
    units->color = colorIndex;
}

void ItemArea::ToggleChangePriceCamera(bool isOn) {
    changePriceCam->SetActive(isOn);
    if (!isOn) UpdateLabel();
}

void ItemArea::UpdateLabel() {
    if (!productData) return price->Bind(Strings().noItem);
    // Written on the stack, as a shopper's every take rewrites it.
    fmt::memory_buffer label;
    fmt::format_to(std::back_inserter(label), "<#007BFF>{}  <#000000>|  ", itemList.size());
    if (productData->userSetPriced) {
        fmt::format_to(std::back_inserter(label), "<#000000>$");
        AppendTwoDecimals(label, productData->price);
    } else {
        fmt::format_to(std::back_inserter(label), "<#FF0000>$--.--");
    }
    price->SetText({label.data(), label.size()});
}

std::vector<int> ItemArea::GetItemPoses() const {
    std::vector<int> slots;
    ListItemPoses(slots);
    return slots;
}

void ItemArea::ListItemPoses(std::vector<int>& slots) const {
    slots.clear();
    for (const Ref<Item>& item : itemList) slots.push_back(item->slot);
    std::ranges::sort(slots);
}

void ItemArea::Serialize(ItemAreaData& data) const {
    data.itemDataKey = productData ? productData->serializationKey : kNoItem;
    ListItemPoses(data.itemPosIndex);
}

void ItemArea::Deserialize(const ItemAreaData& data) {
    if (data.itemDataKey != kNoItem) Stock(Refs().storeDatabase->GetProduct(data.itemDataKey), data.itemPosIndex);
}

const LocalizedString* ItemArea::Refusal(const ProductSO& product) const {
    const auto& kinds = product.containerTypes;
    if (std::find(kinds.begin(), kinds.end(), container->itemData) == kinds.end()) return &Strings().canOnlyDisplayIn;
    if (npcSelected) return &Strings().customerSelected;
    if (productData && productData != &product) return &Strings().productTypeDoesntMatch;
    if (std::ssize(itemList) >= Capacity(product)) return &Strings().displayFull;
    return nullptr;
}

const AreaTypeGrid* ItemArea::GridFor(const ProductSO& product) const {
    const auto grid = std::ranges::find(areaTypes, product.areaType, &AreaTypeGrid::type);
    return grid == areaTypes.end() ? nullptr : &*grid;
}

void ItemArea::SetProduct(ProductSO* product) {
    if (product == productData) return;
    if (productData) productData->onPriceChange.Unsubscribe(*this);
    productData = product;
    currentAreaType = product ? GridFor(*product) : nullptr;
    if (product) product->onPriceChange.Subscribe(*this, &ItemArea::OnItemChangePrice);
}

void ItemArea::OnItemChangePrice() {
    UpdateLabel();
    itemSetPrice.Raise();
}

Item* ItemArea::UnitOn(int slot) const {
    const auto unit = std::ranges::find_if(itemList, [&](const Ref<Item>& item) { return item->slot == slot; });
    return unit == itemList.end() ? nullptr : unit->Get();
}

Vec3 ItemArea::SlotPosition(int slot) const {
    const AreaTypeGrid::Slot& place = currentAreaType->itemStorePos[slot];
    const Vec3 unit = kUp * productData->unitSize.y;
    return place.below == AreaTypeGrid::kOnBoard ? place.position + unit / 2.f : SlotPosition(place.below) + unit;
}

Quat ItemArea::SlotRotation(int slot) const {
    return Euler(0, currentAreaType->itemStorePos[slot].yaw, 0);
}

void ItemArea::Admit(Item& item, int slot) {
    itemList.push_back(item);
    item.area = this;
    item.container = container;
    item.slot = slot;
    if (container->isStationary && container->store) container->store->DisplayItem(item);
}

/// Customers and fire take any unit, so what was stacked on it comes down.
void ItemArea::SettleOnto(int emptiedSlot) {
    for (const Ref<Item>& item : itemList) {
        if (currentAreaType->itemStorePos[item->slot].below != emptiedSlot) continue;
        TweenLocalMove(*item->transform, SlotPosition(emptiedSlot), kSettleSeconds).SetEase(ease::InQuad);
        return SettleOnto(std::exchange(item->slot, emptiedSlot));
    }
}

}  // namespace sl
