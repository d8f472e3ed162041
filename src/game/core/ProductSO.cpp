/*
 * Loads a product's retail price through the save manager, and stores a new one after telling the
 * listeners.
 */
#include "game/core/ProductSO.h"

#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"

namespace sl {

void ProductSO::Init() {
    Refs().saveManager->LoadItem(*this);
}

void ProductSO::SetPrice(float amount) {
    userSetPriced = true;
    price = amount;
    onPriceChange.Raise(amount);
    Refs().saveManager->SaveItemPrice(*this);
}

}  // namespace sl
