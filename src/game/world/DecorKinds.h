/*
 * Six decorations that can be handled alike through DecorSO: the virtual ApplyTo selects the slot,
 * and Kind names the class as text. None of them adds any data of its own.
 */
#pragma once

#include "game/core/DecorSO.h"

namespace sl {

// The kinds of decoration differ only in the slot that they go to.

class FloorDecorSO final : public DecorSO {
    // Written out by hand, here and in the classes below, and equal to the class name; renaming a
    // class does not change the text.
    const char* Kind() const override { return "FloorDecorSO"; }
    void ApplyTo(StoreDecorationManager& slots) override;
};

class WallDecorSO final : public DecorSO {
    const char* Kind() const override { return "WallDecorSO"; }
    void ApplyTo(StoreDecorationManager& slots) override;
};

class ShelvesDecorSO final : public DecorSO {
    const char* Kind() const override { return "ShelvesDecorSO"; }
    void ApplyTo(StoreDecorationManager& slots) override;
};

class SignDecorSO final : public DecorSO {
    const char* Kind() const override { return "SignDecorSO"; }
    void ApplyTo(StoreDecorationManager& slots) override;
};

class UniformDecorSO final : public DecorSO {
    const char* Kind() const override { return "UniformDecorSO"; }
    void ApplyTo(StoreDecorationManager& slots) override;
};

class CashierTableDecorSO final : public DecorSO {
    const char* Kind() const override { return "CashierTableDecorSO"; }
    void ApplyTo(StoreDecorationManager& slots) override;
};

}  // namespace sl
