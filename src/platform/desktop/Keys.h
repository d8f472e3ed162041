#pragma once

#include <optional>
#include <string>

#include "engine/scene/Input.h"

namespace sl {

/// By its place on the keyboard, so that WASD keeps its shape in every layout.
std::optional<Key> KeyAt(int scancode);
/// "W", "1", "F7", "Up", "Enter", "Ctrl", ... in any case.
std::optional<Key> KeyNamed(const std::string& name);

}  // namespace sl
