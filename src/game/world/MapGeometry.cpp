/*
 * Opens the rooms whose section entries are in the list passed in, and keeps both name labels
 * equal to the store's name. Opening a storage room also unlocks the stock room doors, while
 * opening an ordinary section leaves them alone.
 */
#include "game/world/MapGeometry.h"

#include "engine/ui/Text.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Door.h"

namespace sl {
namespace {

/// False when none of `rooms` is among `owned`.
template <class Room>
bool OpenOwned(const std::vector<Ref<Room>>& rooms, const std::vector<SectionSO*>& owned) {
    bool any = false;
    for (const Ref<Room>& room : rooms) {
        // Entries match by pointer, so both lists must refer to the same objects.
        if (std::ranges::find(owned, room->sectionData) == owned.end()) continue;
        room->OpenSection();
        any = true;
    }
    return any;
}

}  // namespace

void MapGeometry::LockStorageDoor(bool locked) {
    for (const Ref<Door>& door : storageDoor) door->locked = locked;
}

void MapGeometry::UnlockSection(const std::vector<SectionSO*>& sectionDatas) {
    OpenOwned(sections, sectionDatas);
}

void MapGeometry::UnlockStorageSection(const std::vector<SectionSO*>& sectionDatas) {
    // With no match the doors keep their present state.
    if (OpenOwned(storageSections, sectionDatas)) LockStorageDoor(false);
}

void MapGeometry::Start() {
    UpdateStoreName();
    Refs().storeDatabase->onStoreNameChanged.Subscribe(*this, &MapGeometry::UpdateStoreName);
}

void MapGeometry::UpdateStoreName() {
    storeNameLabel1->SetText(Refs().storeDatabase->storeName);
    storeNameLabel2->SetText(Refs().storeDatabase->storeName);
}

}  // namespace sl
