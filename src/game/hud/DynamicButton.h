#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// The main interact button. The pointed object shows it, and reads `isPressing` to tell a tap from a hold.
class DynamicButton final : public Component {
public:
    bool isPressing = false;

    void PointerDown();
    void PointerUp();

private:
    void OnDisable() override;
};

}  // namespace sl
