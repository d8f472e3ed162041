/*
 * Keeps one mop and follows it through its picked event. PutMop stores the mop and subscribes, and
 * when the mop is picked up TakeMop undoes both. PutMop expects an empty bucket, which HaveRoom
 * tells.
 */
#include "game/world/CleaningBucket.h"

#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/CleaningMop.h"
#include "game/world/UpkeepRecords.h"

namespace sl {

Transform& CleaningBucket::PutMop(CleaningMop& parked) {
    mop = parked;
    tapRequired = true;
    parked.SetLoose(false);
    parked.picked.Subscribe(*this, &CleaningBucket::TakeMop);
    return *mopStorePos;
}

void CleaningBucket::AddMop(const ItemSO& kind) {
    // The mop is spawned under the slot already, so the transform that PutMop returns is not
    // needed.
    PutMop(kind.SpawnUnder<CleaningMop>(*mopStorePos->gameObject));
}

void CleaningBucket::TakeMop() {
    tapRequired = false;
    mop->SetLoose(true);
    mop->picked.Unsubscribe(*this);
    // Forgotten last, since the calls above still go through it.
    mop = nullptr;
}

void CleaningBucket::OnTapped() {
    Placeable::OnTapped();
    if (mop) mop->OnTapped();
}

std::shared_ptr<InteractableData> CleaningBucket::Serialize() const {
    return NewRecord<CleaningBucketData>();
}

void CleaningBucket::Serialize(InteractableData& data) const {
    Placeable::Serialize(data);
    // An empty bucket is saved as kNoItem, for which Deserialize parks nothing.
    dynamic_cast<CleaningBucketData&>(data).mopData = mop ? mop->itemData->serializationKey : kNoItem;
}

void CleaningBucket::Deserialize(const InteractableData& data) {
    Placeable::Deserialize(data);
    const std::string& key = dynamic_cast<const CleaningBucketData&>(data).mopData;
    if (key != kNoItem) AddMop(Refs().storeDatabase->GetItem(key));
}

}  // namespace sl
