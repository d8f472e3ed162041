#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace sl {

/// A Texture::paint whose slow part the renderer may give to another thread.
struct BackgroundPaint {
    /// Runs on any thread, so it may touch only what it has captured and what never changes.
    using Job = std::function<Bitmap()>;

    /// Runs on the game's thread.
    std::function<Job()> plan;

    Bitmap operator()() const { return plan()(); }
};

/// Large textures that nothing shows yet but something soon will. The renderer has them painted ahead of that moment.
class ExpectedTextures final : public System {
public:
    void Add(const TexturePtr& texture) {
        if (std::ranges::count(textures, texture) == 0) textures.push_back(texture);
    }
    const std::vector<TexturePtr>& All() const { return textures; }

private:
    std::vector<TexturePtr> textures;
};

}  // namespace sl
