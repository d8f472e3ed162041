#pragma once

#include "game/world/Decorations.h"

namespace sl {

/// A store's six decoration slots. Each starts with its first option; the saved choices are applied soon after.
class StoreDecorationManager final : public Component {
public:
    Ref<SignDecoration> signDecoration;
    Ref<WallDecoration> wallDecoration;
    Ref<FloorDecoration> floorDecoration;
    Ref<UniformDecoration> uniformDecoration;
    Ref<ShelvesDecoration> shelvesDecoration;
    Ref<CashierTableDecoration> cashierTableDecoration;

private:
    void Start() override { SetStoreDefault(); }
    void SetStoreDefault() {
        signDecoration->SetDefault();
        wallDecoration->SetDefault();
        floorDecoration->SetDefault();
        uniformDecoration->SetDefault();
        shelvesDecoration->SetDefault();
        cashierTableDecoration->SetDefault();
    }
};

}  // namespace sl
