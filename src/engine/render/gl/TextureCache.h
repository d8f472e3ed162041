#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/render/gl/GlAssets.h"

namespace sl {

/// The GL form of each texture, with a thread of its own to paint them on.
class TextureCache {
public:
    /// Has the texture painted in the background, if it is of the kind that can be.
    void Order(const TexturePtr& source) { EntryOf(source); }
    /// Whether Get would return without waiting for the background.
    bool Ready(const TexturePtr& source);
    GLuint Get(const TexturePtr& source);
    /// Whether a texture ordered in the background is still being painted or waits to be uploaded.
    bool Busy() const;
    /// How many were uploaded since the last call.
    int TakeUploads() { return std::exchange(uploads, 0); }
    /// Once a frame: uploads one finished picture, and drops the textures whose source has gone.
    void Tend();

private:
    /// Deferred: whichever thread waits for it first is the one that paints it.
    using Painting = std::shared_future<Mipmaps>;

    struct Entry {
        std::weak_ptr<const Texture> source;
        Painting painting;
        std::optional<GlTexture> gpu;
    };

    Entry& EntryOf(const TexturePtr& source);
    void PaintOrders(std::stop_token stop);

    std::unordered_map<const Texture*, Entry> entries;
    int uploads = 0;
    std::mutex ordersLock;
    std::condition_variable_any ordered;
    std::deque<Painting> orders;
    std::jthread painter{[this](std::stop_token stop) { PaintOrders(std::move(stop)); }};
};

}  // namespace sl
