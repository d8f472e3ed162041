#pragma once

#include <set>

#include "game/computer/PCGridPanel.h"
#include "game/core/ProductSO.h"

namespace sl {

class Button;
class Image;
class StorePanel;
class Text;

/// What a cell of either ordering list shows, and the packages chosen in it.
class ItemOffer {
public:
    Ref<StorePanel> storePanel;
    Ref<Image> icon, containerImage;
    Ref<Text> itemName, containerName, unitPrice, amountText, totalPriceText;
    Ref<Button> addBtn;
    Ref<GameObject> newIcon;

    /// Never goes below one package.
    void AddAmount(int addAmount);
    void ClearSelection();
    void AddToCard();
    bool CompareData(const ItemSO* data) const { return item == data; }

protected:
    /// `container` may be null.
    void Offer(const ItemSO& offered, const ContainerSO* container, bool isLocked);

private:
    const ItemSO* item = nullptr;
    int amount = 1;
    bool locked = false;
};

class ProductRowCellView final : public PCScrollRowCellView<ProductSO>, public ItemOffer {
public:
    Ref<Text> packageSize;
    /// Covers a product whose license is not owned.
    Ref<GameObject> lockPanel;

    void LoadData(ProductSO& data) override;
};

class FurnitureRowCellView final : public PCScrollRowCellView<ItemSO>, public ItemOffer {
public:
    void LoadData(ItemSO& data) override;
};

/// The products of every license, owned or not.
class ProductsPanel final : public PCGridPanel<ProductSO> {
public:
    Ref<StorePanel> storePanel;
    /// Ordered since the game was launched.
    std::set<const ProductSO*> recentProducts;

    void AddRecentProduct(const std::vector<ProductSO*>& products);

private:
    void OnStart() override;
    std::vector<ProductSO*> LoadData() override;
};

class FurniturePanel final : public PCGridPanel<ItemSO> {
    std::vector<ItemSO*> LoadData() override;
};

}  // namespace sl
