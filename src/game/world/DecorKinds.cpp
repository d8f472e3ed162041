/*
 * Each ApplyTo hands the decoration itself to the one slot for its kind, so a caller holding a
 * plain DecorSO need not ask which kind it has. The slot is used unchecked and has to be assigned
 * beforehand.
 */
#include "game/world/DecorKinds.h"

#include "game/world/StoreDecorationManager.h"

namespace sl {

void FloorDecorSO::ApplyTo(StoreDecorationManager& slots) {
    slots.floorDecoration->SetFloorDecor(*this);
}

void WallDecorSO::ApplyTo(StoreDecorationManager& slots) {
    slots.wallDecoration->SetWallDecor(*this);
}

void ShelvesDecorSO::ApplyTo(StoreDecorationManager& slots) {
    slots.shelvesDecoration->SetShelves(*this);
}

void SignDecorSO::ApplyTo(StoreDecorationManager& slots) {
    slots.signDecoration->SetSign(*this);
}

void UniformDecorSO::ApplyTo(StoreDecorationManager& slots) {
    slots.uniformDecoration->SetUniformDecor(*this);
}

void CashierTableDecorSO::ApplyTo(StoreDecorationManager& slots) {
    slots.cashierTableDecoration->SetCashierTableDecor(*this);
}

}  // namespace sl
