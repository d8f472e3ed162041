#pragma once

#include <vector>

#include "game/computer/Tabs.h"
#include "game/core/Order.h"

namespace sl {

class Image;
class OrderUI;
class ProductSO;
class Text;
class UIAppearFromRight;

/// The store page, and the cart. The cart outlasts the screen but not the run.
class StorePanel final : public TabPanel {
public:
    /// The percentages that a voucher is drawn from.
    std::vector<int> vouchers;
    Ref<Text> voucherText, totalPriceText, totalPackage;
    Ref<UIAppearFromRight> cart;
    Ref<GameObject> cartItemBox, cartBtn, backBtn, clearBtn, buyBtn;
    /// Builds an object with an OrderUI.
    Template cartLineTemplate;
    Ref<Text> cartTotal, cartCount;
    /// Shown while the cart is empty.
    Ref<GameObject> emptyNotice;
    /// After a purchase, with the products in it.
    Event<const std::vector<ProductSO*>&> onProcessBuy;

    /// One for each item, in the order first added.
    const std::vector<Order>& Orders() const { return orders; }
    float TotalPrice() const;
    int TotalPackageCount() const;
    /// The percentage that the present voucher takes off.
    float DiscountValue() const { return discountValue; }

    void AddToCart(const ItemSO& item, int amount);
    /// Returns the packages of the item that are in the cart now. With none left, its order is gone.
    int ChangeAmount(const ItemSO& item, int step);
    void OpenCart();
    void CloseCart();
    void Clear();
    void Buy() { ProcessBuy(0); }
    void BuyWithVoucher();

private:
    void Start() override;
    /// `discount` is a percentage, and holds for this attempt alone.
    void ProcessBuy(float discount);
    void RerollVoucher();
    void UpdateCart();
    void PulseTotals();
    void DestroyLines();

    std::vector<Order> orders;
    float discountValue = 0;
    std::vector<Ref<OrderUI>> instancedOrderUI;
};

/// One line of the open cart.
class OrderUI final : public Component {
public:
    Ref<Text> productName, unitCount, totalPrice, unitPrice;
    Ref<Image> itemImage;

    void Init(StorePanel& page, const Order& order);
    /// Stepping down to nothing deletes the line.
    void AddAmount(int step);
    void DeleteOrder() { AddAmount(-amount); }

private:
    void Show(int packages);

    Ref<StorePanel> storePanel;
    const ItemSO* item = nullptr;
    int amount = 0;
};

}  // namespace sl
