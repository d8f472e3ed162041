#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace sl {

/// A flag that is set for as long as anyone holds it. Each holder lets go of its own hold only, and a hold lapses with
/// its holder, so panels may come and go in any order and the last one out always clears the flag.
class Holds {
public:
    /// Holding twice is holding once; letting go without a hold does nothing.
    void Set(const Object& holder, bool held) {
        std::erase_if(holders, [&](ObjectId id) { return id == holder.Id() || !id.Alive(); });
        if (held) holders.push_back(holder.Id());
    }

    explicit operator bool() const { return std::ranges::any_of(holders, &ObjectId::Alive); }

private:
    std::vector<ObjectId> holders;
};

}  // namespace sl
