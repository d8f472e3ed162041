#pragma once

#include "engine/render/Texture.h"

namespace sl {

enum class DecorKind { Floor, Wall, Shelves, Sign, Uniform, Checkout };

int LookCount(DecorKind kind);

// Both are square, on a clear ground. The icon shows the thing alone; the preview shows it in its setting.
Sprite DecorIcon(DecorKind kind, int look);
Sprite DecorPreview(DecorKind kind, int look);

}  // namespace sl
