#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ProductSO.h"

namespace sl {

class Container;
class Item;
class Outline;
class Text;
struct ItemAreaData;

/// The slots of one layout, in the order in which they fill. Faces share their grids, so a slot costs no object.
struct AreaTypeGrid {
    static constexpr int kOnBoard = -1;

    struct Slot {
        /// On the board, in the face's space.
        Vec3 position;
        float yaw = 0;
        /// The earlier slot that it is stacked on.
        int below = kOnBoard;
    };

    AreaType type;
    std::vector<Slot> itemStorePos;
};

/// One shelf face: units of a single product on the slots of that product's grid, and a price label.
class ItemArea final : public Component {
public:
    Ref<Container> container;
    AreaHeight areaHeight = AreaHeight::Mid;
    std::span<const AreaTypeGrid> areaTypes;
    /// At the face's origin. The units are its children, and its outline is theirs.
    Ref<Outline> units;
    /// Stands in for the units when an empty face is highlighted.
    Ref<GameObject> visualize;
    Ref<Text> price;
    /// Active while the price is being edited.
    Ref<GameObject> changePriceCam;
    /// Reserved for customers: the player can neither fill it nor take from it.
    bool npcSelected = false;

    /// In the order in which they arrived.
    std::vector<Ref<Item>> itemList;
    /// Null while the face is empty.
    ProductSO* productData = nullptr;
    const AreaTypeGrid* currentAreaType = nullptr;
    /// It has taken a unit.
    Event<> itemDisplace;
    /// Its product's price has been set.
    Event<> itemSetPrice;

    /// Takes a unit, which flies to the first free slot, or refuses with a warning.
    bool DisplayItem(Ref<Item> item);
    /// Makes new units on those slots, of a face that is empty or holds that product. Throws for a slot it lacks.
    void Stock(ProductSO& product, const std::vector<int>& slots);
    void RemoveItem(Item& item);
    /// Whether DisplayItem would take a unit of `product` now.
    bool Accepts(const ProductSO& product) const { return !Refusal(product); }
    /// 0 for a product whose layout it does not offer.
    int Capacity(const ProductSO& product) const;
    bool IsFull() const;
    /// Enters its units in the registry of the store that its furniture stands in, or takes them out.
    void SetUnitsOnSale(bool onSale);

    void HighlightArea(bool highlight, int colorIndex = 0);
    void ToggleChangePriceCamera(bool isOn);
    /// Writes the count and the price on the label.
    void UpdateLabel();

    /// The occupied slots, in slot order.
    std::vector<int> GetItemPoses() const;
    /// Writes over `data`, in the room that it already has.
    void Serialize(ItemAreaData& data) const;
    /// For an empty face.
    void Deserialize(const ItemAreaData& data);

private:
    void ListItemPoses(std::vector<int>& slots) const;
    void Awake() override { UpdateLabel(); }
    void OnDisable() override { SetUnitsOnSale(false); }

    const LocalizedString* Refusal(const ProductSO& product) const;
    const AreaTypeGrid* GridFor(const ProductSO& product) const;
    void SetProduct(ProductSO* product);
    void OnItemChangePrice();
    Item* UnitOn(int slot) const;
    /// Of a unit's centre, in the face's space.
    Vec3 SlotPosition(int slot) const;
    Quat SlotRotation(int slot) const;
    void Admit(Item& item, int slot);
    void SettleOnto(int emptiedSlot);
};

}  // namespace sl
