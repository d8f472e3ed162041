/*
 * Keeps a decoration's choice in its save state: activating stores the flag and dresses every
 * store, loading repeats that if the flag is set, and deactivating clears only the flag.
 */
#include "game/core/DecorSO.h"

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/StoreProperties.h"

namespace sl {

void DecorSO::OnDeserializationDone() {
    if (GetSaveState().selected) Activate();
}

void DecorSO::Activate() {
    GetSaveState().selected = true;
    Save();
    for (Ref<StoreProperties> store : Refs().storeDatabase->allStores) ApplyTo(*store->storeDecorationManager);
}

void DecorSO::Deactivate() {
    GetSaveState().selected = false;
    Save();
}

}  // namespace sl
