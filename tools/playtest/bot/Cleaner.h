#pragma once

#include <vector>

#include "playtest/Playtest.h"

namespace sl {
class Trash;
}

namespace sl::bot {

/// Clears the litter. A piece may lie where the pointer cannot get at it, so each has a few tries and is then left.
class Cleaner {
public:
    /// Picks up the mop, or a piece of litter when there is none. False when there is nothing left to try.
    bool Start(Playtest& test);
    /// Wipes at one piece. False without the mop in hand, or when there is nothing left to try.
    bool Mop(Playtest& test);

private:
    Ref<Trash> NextPiece() const;
    void GoFor(Playtest& test, Ref<Trash> trash);

    /// One entry for each try.
    std::vector<Ref<Trash>> tried;
};

}  // namespace sl::bot
