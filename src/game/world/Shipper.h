#pragma once

#include "game/world/Interactable.h"

namespace sl {

class Image;
class ItemBox;
class ProductSO;
class StoreProperties;
class Text;

/// One line of a buyer's board: an exact number of units of one product, in one carton.
class ShipmentOrder final : public Component {
public:
    Ref<Image> productIcon;
    Ref<Text> productName, productAmount;
    /// The tick.
    Ref<GameObject> completeOrder;
    ProductSO* productData = nullptr;
    int amount = 0;

    void SetOrderData(ProductSO& product, int units);
    /// Ticks the line if the carton is what it still asks for.
    bool ValidateOrder(const ItemBox& itemBox);
    /// The units' cost and a margin, which is drawn anew at each call.
    float GetOrderValue() const;
};

/// The visiting buyer. It waits for as long as it takes, pays once every line is served, and is never saved.
class Shipper final : public Interactable {
public:
    Template orderTemplate;
    Ref<GameObject> orderParentTf;
    /// Where the cartons fly.
    Ref<Transform> pos;
    Ref<Text> valueText;
    /// The lines that are still open.
    std::vector<Ref<ShipmentOrder>> shipmentOrders;
    float totalValue = 0;
    Event<> received;
    /// It has paid, and is about to be destroyed.
    Event<> leaving;

    /// `number` counts the buyers of the save from 0.
    void SetUp(StoreProperties& visited, int number);
    /// Tells the player whether the carton serves a line. One that does must then be given to Stow.
    bool ValidateItemBox(const ItemBox& itemBox);
    /// Takes a carton, which has left the player's hands, out of the world.
    void Stow(ItemBox& itemBox);

    void OnTapped() override;

private:
    void OnStart() override;
    void OnOnDisable() override;
    void ShowHint() override;
    void WriteOrder();
    Routine IE_Complete();

    Ref<StoreProperties> store;
    int index = 0;
};

}  // namespace sl
