#pragma once

#include <optional>

#include "engine/scene/Scene.h"

namespace sl {

/// What the window's renderer said of its last picture: whether it still prepared something that a later one will
/// first show (`Renderer::Warming`). Unknown where nothing draws for a player, so that nothing waits for it there.
class RenderWarmth final : public System {
public:
    std::optional<bool> warming;

    bool Warm() const { return !warming.value_or(false); }
};

}  // namespace sl
