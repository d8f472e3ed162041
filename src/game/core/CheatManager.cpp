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
    Refs().storeDatabase->SetLevel(level);
    Refs().storeDatabase->AddExp(0);
}

void CheatManager::NoAds(bool isNoAds) {
    Refs().gameManager->SetNoAds(isNoAds);
}

}  // namespace sl
