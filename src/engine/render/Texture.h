#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace sl {

/// Pixels with premultiplied alpha, top row first: texture coordinate (0, 0) is the top left corner.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

/// A picture that is painted when it is first drawn, so a game that draws nothing pays nothing for it.
struct Texture {
    std::function<Bitmap()> paint;
    bool repeats = false;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A part of a texture, for the interface to show.
struct Sprite {
    TexturePtr texture;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace sl
