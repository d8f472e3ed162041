#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

namespace sl {

/// The GL form of each shared, unchanging Source: made when first wanted, and dropped some time after its source.
template <class Source, class Gpu>
class GpuCache {
public:
    explicit GpuCache(Gpu (*maker)(const Source&)) : make(maker) {}

    const Gpu& Get(const std::shared_ptr<const Source>& source) {
        auto found = entries.find(source.get());
        // An expired entry belongs to an earlier source at the same address.
        if (found == entries.end() || found->second.source.expired()) {
            found = entries.insert_or_assign(source.get(), Entry{source, make(*source)}).first;
            ++made;
        }
        return found->second.gpu;
    }

    /// How many were made since the last call.
    int TakeMade() { return std::exchange(made, 0); }

    void DropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Gpu gpu;
    };

    Gpu (*make)(const Source&);
    std::unordered_map<const Source*, Entry> entries;
    int made = 0;
};

}  // namespace sl
