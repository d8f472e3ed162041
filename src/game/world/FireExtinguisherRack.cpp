/*
 * Keeps its two slots in step with each tank's `rack` reference and loose state. PutTank and
 * TakeTank are the two halves of that, and AddTank, which Deserialize uses for saved tanks, goes
 * through PutTank as well.
 */
#include "game/world/FireExtinguisherRack.h"

#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/FireExtinguisher.h"
#include "game/world/UpkeepRecords.h"

namespace sl {

// Needs a free slot, so check HaveRoom first; with both full, a tank's reference would be
// overwritten.
Transform& FireExtinguisherRack::PutTank(FireExtinguisher& tank, Vec3 hitpoint) {
    const bool firstIsNearer = glm::distance(hitpoint, pos1->Position()) < glm::distance(hitpoint, pos2->Position());
    // Near slot 1, that one is used unless it is taken. Near slot 2, or halfway, slot 1 is used
    // only if slot 2 is taken.
    const bool first = firstIsNearer ? !fireExtinguisher1 : bool(fireExtinguisher2);
    (first ? fireExtinguisher1 : fireExtinguisher2) = tank;
    tank.rack = this;
    tank.SetLoose(false);
    return first ? *pos1 : *pos2;
}

// The tank must hang here, since one that isn't in slot 1 is assumed to be in slot 2.
void FireExtinguisherRack::TakeTank(FireExtinguisher& tank) {
    (fireExtinguisher1 == &tank ? fireExtinguisher1 : fireExtinguisher2) = nullptr;
    tank.rack = nullptr;
    tank.SetLoose(true);
}

FireExtinguisher& FireExtinguisherRack::AddTank(const ItemSO& kind, Transform& slot) {
    FireExtinguisher& tank = kind.SpawnUnder<FireExtinguisher>(*slot.gameObject);
    // The slot's own position makes PutTank choose this same slot, provided it is free.
    PutTank(tank, slot.Position());
    return tank;
}

std::shared_ptr<InteractableData> FireExtinguisherRack::Serialize() const {
    return NewRecord<FireExtinguisherRackData>();
}

void FireExtinguisherRack::Serialize(InteractableData& data) const {
    Placeable::Serialize(data);
    auto& record = dynamic_cast<FireExtinguisherRackData&>(data);
    const auto save = [](Ref<FireExtinguisher> tank, std::string& key, FireExtinguisherData& entry) {
        key = kNoItem;
        if (!tank) return;
        tank->Serialize(entry);
        key = entry.itemDataKey;
    };
    save(fireExtinguisher1, record.fireExtinguisher1Data, record.tank1);
    save(fireExtinguisher2, record.fireExtinguisher2Data, record.tank2);
}

void FireExtinguisherRack::Deserialize(const InteractableData& data) {
    Placeable::Deserialize(data);
    const auto& record = dynamic_cast<const FireExtinguisherRackData&>(data);
    const auto restore = [this](Transform& slot, const std::string& key, const FireExtinguisherData& entry) {
        // AddTank has set the tank's `rack` by now, so its Deserialize restores the fuel and
        // leaves the position to the slot.
        if (key != kNoItem) AddTank(Refs().storeDatabase->GetItem(key), slot).Deserialize(entry);
    };
    restore(*pos1, record.fireExtinguisher1Data, record.tank1);
    restore(*pos2, record.fireExtinguisher2Data, record.tank2);
}

}  // namespace sl
