/*
 * Paints textures on the CPU, some of them on a second thread, and uploads each at its first Get.
 * An order puts a deferred future both in the entry and in the queue, and the painter or an
 * impatient Get runs it, whichever waits first. The lock covers the queue alone: the entries have
 * none, so the public methods belong on one thread.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/render/BackgroundPaint.h"

namespace sl {

namespace {

// A deferred job that nobody has started reports neither ready nor timeout but deferred, and so
// counts as unfinished.
bool Finished(const std::shared_future<Mipmaps>& painting) {
    return painting.valid() && painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

bool TextureCache::Ready(const TexturePtr& source) {
    const Painting& painting = EntryOf(source).painting;
    return !painting.valid() || Finished(painting);
}

GLuint TextureCache::Get(const TexturePtr& source) {
    Entry& entry = EntryOf(source);
    if (entry.gpu) return *entry.gpu;
    // The move leaves the entry's future invalid, which is how Busy knows that this picture is no
    // longer pending.
    const Painting painting = std::move(entry.painting);
    ++uploads;
    entry.gpu = painting.valid() ? UploadTexture(painting.get(), source->repeats)
                                 : UploadTexture(MakeMipmaps(source->paint()), source->repeats);
    return *entry.gpu;
}

bool TextureCache::Busy() const {
    return std::ranges::any_of(entries, [](const auto& entry) { return entry.second.painting.valid(); });
}

void TextureCache::Tend() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    const auto finished =
        std::ranges::find_if(entries, [](const auto& entry) { return Finished(entry.second.painting); });
    if (finished == entries.end()) return;
    if (const TexturePtr source = finished->second.source.lock()) Get(source);
}

TextureCache::Entry& TextureCache::EntryOf(const TexturePtr& source) {
    Entry& entry = entries[source.get()];
    // An expired entry is new, or belongs to an earlier source at the same address.
    if (!entry.source.expired()) return entry;
    entry = {source};
    if (const auto* paint = source->paint.target<BackgroundPaint>()) {
        // The plan is made here, on the calling thread; the job it returns runs on the thread that
        // paints.
        entry.painting = std::async(std::launch::deferred, [job = paint->plan()] { return MakeMipmaps(job()); });
        const std::lock_guard guard(ordersLock);
        orders.push_back(entry.painting);
        ordered.notify_one();
    }
    return entry;
}

// Painting happens outside the lock, so new orders need not wait for it. After a stop request the
// orders still queued are left unpainted.
void TextureCache::PaintOrders(std::stop_token stop) {
    for (;;) {
        std::unique_lock guard(ordersLock);
        ordered.wait(guard, stop, [this] { return !orders.empty(); });
        if (stop.stop_requested()) return;
        const Painting painting = std::move(orders.front());
        orders.pop_front();
        guard.unlock();
        painting.wait();
    }
}

}  // namespace sl
