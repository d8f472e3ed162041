/*
 * Takes cartons onto slots, highlights them together with the rack and saves them in its record.
 * Which carton a slot has is not stored: RackSlot::Carton looks among the slot's children each
 * time. A carton is the rack's from AddItemBox until its boxPicked event calls RemoveBox.
 */
#include "game/world/Rack.h"

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/ItemBox.h"
#include "game/world/WorldRecords.h"

namespace sl {

Ref<ItemBox> RackSlot::Carton() const {
    return gameObject->GetInChildren<ItemBox>();
}

void Rack::AddItemBox(ItemBox& itemBox) {
    itemBox.SetLoose(false);
    itemBox.boxPicked.Subscribe(*this, &Rack::RemoveBox);
}

void Rack::OnPointed() {
    Placeable::OnPointed();
    HighlightBoxes(true);
}

void Rack::OnStopPointing() {
    Placeable::OnStopPointing();
    HighlightBoxes(false);
}

std::shared_ptr<InteractableData> Rack::Serialize() const {
    return NewRecord<RackData>();
}

void Rack::Serialize(InteractableData& data) const {
    Placeable::Serialize(data);
    auto& record = dynamic_cast<RackData&>(data);
    size_t stored = 0;
    for (int i = 0; i < std::ssize(slots); ++i) {
        const Ref<ItemBox> carton = slots[i]->Carton();
        if (!carton) continue;
        // A reused record has its entries overwritten in place and grows only when they run out;
        // the resize after the loop drops any left over. Cartons on slots 0 and 3 give two
        // entries, with rackSlot 0 and 3.
        if (stored == record.itemBoxes.size()) record.itemBoxes.emplace_back();
        ItemBoxData& entry = record.itemBoxes[stored++];
        carton->Serialize(entry);
        entry.rackSlot = i;
    }
    record.itemBoxes.resize(stored);
}

void Rack::Deserialize(const InteractableData& data) {
    Placeable::Deserialize(data);
    for (const ItemBoxData& entry : dynamic_cast<const RackData&>(data).itemBoxes) {
        // A slot number the rack does not have throws std::out_of_range, as a doubled slot does
        // below.
        const RackSlot& slot = *slots.at(entry.rackSlot);
        if (slot.Carton()) throw std::out_of_range("Two cartons are saved on one rack slot");
        ItemBox& carton = Refs().storeDatabase->GetItem(entry.itemDataKey).SpawnUnder<ItemBox>(*slot.gameObject);
        AddItemBox(carton);
        // The slot says where it is: a rack that was saved in the hands comes back at another size.
        ItemBoxData onSlot = entry;
        onSlot.position = slot.transform->Position();
        onSlot.rotation = EulerAngles(slot.transform->Rotation());
        onSlot.hasRigidbody = false;
        carton.Deserialize(onSlot);
    }
}

void Rack::RemoveBox(ItemBox& itemBox) {
    itemBox.SetLoose(true);
    itemBox.boxPicked.Unsubscribe(*this);
}

void Rack::HighlightBoxes(bool isOn) {
    for (const Ref<RackSlot>& slot : slots) {
        if (const Ref<ItemBox> carton = slot->Carton()) carton->Highlight(isOn);
    }
}

}  // namespace sl
