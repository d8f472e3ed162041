#pragma once

#include <vector>

#include "game/core/ProductSO.h"
#include "game/hud/InteractionButton.h"
#include "game/world/Pickable.h"

namespace sl {

class Animator;
class GridLayout3D;
class Item;
class ItemArea;
class RackSlot;
class Shipper;
struct Clip;

/// Holds the spot where lost objects, and a lost player, are put back.
class ItemBoxFactory final : public Component {
public:
    Ref<Transform> spawnPos;
};

/// A carton: up to one package of one product. Carried open, it fills shelf faces and takes units back from them.
class ItemBox final : public Pickable {
public:
    BoxType type = BoxType::Box20x20x20;
    /// Shelf faces and what hides them; the same for rack slots, and for the visiting buyer.
    LayerMask itemAreaWallLayer, rackSlotLayer, shipperLayer;
    /// The units are its children; its object is active only while they can be seen.
    Ref<GridLayout3D> gridLayout;
    /// The height of the floor that they stand on.
    float productOffsetY = 0;
    /// Everything that is seen, the units too.
    Ref<Transform> graphic;
    Ref<Animator> animator;
    const Clip* openAnim = nullptr;
    const Clip* closeAnim = nullptr;

    /// Null once the player has emptied it.
    ProductSO* productData = nullptr;
    /// Place takes the last.
    std::vector<Ref<Item>> itemList;
    bool isOpened = false;

    Event<> opened;
    Event<ItemBox&> boxPicked;
    /// `productData` has changed.
    Event<> productChanged;
    /// The flaps have started to open (true), or have come down (false).
    Event<bool> insideShown;

    /// Replaces what it holds with `count` new units, or a whole package if that is less.
    void Fill(ProductSO& product, int count);

    void Open();
    void Close();
    void PlaceItem();
    void TakeItem();
    void PlaceBox();
    void Deliver();

    void OnPointed() override;
    void OnStopPointing() override;
    void Picked(Player& player) override;
    void PickableUpdate() override;
    void Dropped() override;
    void Burn() override;
    void Extinguish() override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    static constexpr float kBurnItemSeconds = 5;

    void OnOnDestroy() override;

    /// Fits the grid to the product.
    void SetProduct(ProductSO* product);
    void DestroyUnit(size_t index);
    void ShowInside(bool shown);
    const LocalizedString* TakeRefusal(const ItemArea& face) const;
    bool Suits(const ItemArea& face) const;
    void AimAtFace(Ref<ItemArea> face);
    void AimAtSlot(Ref<RackSlot> slot);
    void AimAtBuyer(Ref<Shipper> buyer);
    void ClearCarriedHud();
    Routine IE_LidSound();

    ContextButton placeItemBtn, placeBoxBtn, takeItemBtn, openBtn, closeBtn, deliverBtn;
    Ref<ItemArea> pointingArea;
    Ref<RackSlot> rackSlotArea;
    Ref<Shipper> shipper;
    float burnItemInterval = kBurnItemSeconds;
};

}  // namespace sl
