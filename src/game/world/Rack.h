#pragma once

#include <vector>

#include "game/world/Placeable.h"

namespace sl {

class ItemBox;

/// Room for one carton, which is a child of the slot's object from the moment the rack takes it.
class RackSlot final : public Component {
public:
    Ref<GameObject> visualize;

    void HighlightArea(bool highlight) { visualize->SetActive(highlight); }
    Ref<ItemBox> Carton() const;
};

/// A storage rack. The cartons on it move with it, and are saved in its record.
class Rack final : public Placeable {
public:
    std::vector<Ref<RackSlot>> slots;

    /// Counts a carton that has been put on one of the slots as the rack's, until it is picked up.
    void AddItemBox(ItemBox& itemBox);

    void OnPointed() override;
    void OnStopPointing() override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    void RemoveBox(ItemBox& itemBox);
    void HighlightBoxes(bool isOn);
};

}  // namespace sl
