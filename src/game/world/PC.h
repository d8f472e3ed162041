#pragma once

#include "game/world/Placeable.h"

namespace sl {

/// The store's computer. A tap opens its screen.
class PC final : public Placeable {
public:
    void OnTapped() override;
    bool NeedsEmptyHands() const override { return true; }
    /// Hands the controls back, however the screen was opened.
    void LeavePC();
    void OnRecyled() override;

private:
    void ShowHint() override;
    void SetInUse(bool inUse);

    bool usingPC = false;
};

}  // namespace sl
