#pragma once

#include "game/core/DecorSO.h"

namespace sl {

// The kinds of decoration differ only in the slot that they go to.

class FloorDecorSO final : public DecorSO {
    void ApplyTo(StoreDecorationManager& slots) override;
};

class WallDecorSO final : public DecorSO {
    void ApplyTo(StoreDecorationManager& slots) override;
};

class ShelvesDecorSO final : public DecorSO {
    void ApplyTo(StoreDecorationManager& slots) override;
};

class SignDecorSO final : public DecorSO {
    void ApplyTo(StoreDecorationManager& slots) override;
};

class UniformDecorSO final : public DecorSO {
    void ApplyTo(StoreDecorationManager& slots) override;
};

class CashierTableDecorSO final : public DecorSO {
    void ApplyTo(StoreDecorationManager& slots) override;
};

}  // namespace sl
