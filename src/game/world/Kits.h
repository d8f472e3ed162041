#pragma once

#include "game/core/ItemSO.h"

// What is sold as one package and is several objects. Each of those is saved under its own entry's key.

namespace sl {

/// A bucket with its mop.
class CleaningKitSO final : public ItemSO {
public:
    const ItemSO *bucket = nullptr, *mop = nullptr;

    Ref<GameObject> Spawn(Vec3 position, Quat rotation) const override;
};

/// A rack with two tanks.
class FireExtinguisherKitSO final : public ItemSO {
public:
    const ItemSO *rack = nullptr, *extinguisher = nullptr;

    Ref<GameObject> Spawn(Vec3 position, Quat rotation) const override;
};

}  // namespace sl
