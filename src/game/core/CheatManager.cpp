#include "game/core/CheatManager.h"

#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"

namespace sl {

void CheatManager::AddMoney(float amount) {
    Refs().storeDatabase->AddCash(amount, "Cheat");
}

void CheatManager::AddEnergy(int amount) {
    Refs().storeDatabase->AddEnergy(amount, "Cheat");
}

void CheatManager::AddExp(int amount) {
    Refs().storeDatabase->AddExp(amount);
}

void CheatManager::SetLevel(int level) {
    StoreDatabase& database = *Refs().storeDatabase;
    const int before = database.storeLevel;
    database.SetLevel(level);
    // The pages that lock by level listen for this, as they do for a level earned.
    if (database.storeLevel != before) database.onLevelUpdate.Raise(database.storeLevel, 0);
    database.AddExp(0);
}

void CheatManager::NoAds(bool isNoAds) {
    Refs().gameManager->SetNoAds(isNoAds);
}

}  // namespace sl
