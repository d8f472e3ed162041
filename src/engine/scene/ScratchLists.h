#pragma once

#include <deque>
#include <vector>

namespace sl {

/// Lists for work that may start again inside itself, as when a hook turns other objects on: one for each depth,
/// kept, so that the work stops allocating once the lists have grown.
template <class T>
class ScratchLists {
public:
    /// An empty list, for as long as this lives.
    class Lease {
    public:
        explicit Lease(ScratchLists& owner) : lists(owner), list(owner.Take()) {}
        ~Lease() { --lists.open; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        ScratchLists& lists;
        std::vector<T>& list;
    };

private:
    std::vector<T>& Take() {
        if (open == lists.size()) lists.emplace_back();
        std::vector<T>& list = lists[open++];
        list.clear();
        return list;
    }

    /// A deque, so that a list stays where it is while deeper ones are added.
    std::deque<std::vector<T>> lists;
    size_t open = 0;
};

}  // namespace sl
