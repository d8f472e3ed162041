#pragma once

#include <vector>

#include "game/world/Placeable.h"

namespace sl {

class ItemArea;

/// Display furniture: a piece with shelf faces. Its units are on sale while it stands placed in a store.
class Container : public Placeable {
public:
    /// Where a customer stands to take from it.
    Ref<Transform> getItemPosition;
    /// The save matches them by their place in this list.
    std::vector<Ref<ItemArea>> itemAreas;
    /// Its looks, of which one is active; empty for furniture that takes no decoration.
    std::vector<Ref<GameObject>> listContainerSkin;

    /// One of its faces has taken a unit.
    Event<> onItemDisplace;
    /// The face under the pointer, or the one being priced.
    Ref<ItemArea> pointingArea;

    /// Opens the price editor in a close-up of `pointingArea`; Return ends that.
    void SetPrice();
    void Return();
    /// Only if it is one of the two kinds of furniture, and has that skin.
    void ChangeContainerSkin(int index, const ItemSO* itemSO, const ItemSO* itemSO2);

    // An open carton is aimed at one of its faces, or no longer.
    virtual void OnItemBoxPointing() {}
    virtual void OnItemBoxStopPointing() {}

    void OnPointed() override;
    void OnStopPointing() override;
    void Picked(Player& player) override;
    void Place() override;
    void Burn() override;
    void Extinguish() override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

protected:
    void OnOnDestroy() override;

private:
    static constexpr float kBurnItemSeconds = 15;

    void Awake() override;
    void SetUnitsOnSale(bool onSale);
    void UnhighlightArea();

    ContextButton setPriceBtn;
    float burnItemInterval = kBurnItemSeconds;
};

}  // namespace sl
