#pragma once

#include "playtest/Playtest.h"

namespace sl {

/// What `stats` measures.
struct Measure {
    long frames = 1;
    /// Drawing's cost too.
    bool draws = false;
    /// From the frame in which the game has loaded, after the loading screen as the game runs it, with no warming.
    bool afterLoading = false;
    /// While the player walks round the shop (`Roam`).
    bool roams = false;
};

/// Runs the frames and sets the answer's figures, with a legend of them. The allocations are those that the program
/// counts, if any: `stats` refuses to measure in one that does not.
void MeasureFrames(Playtest& test, const Measure& measure, Json& answer);

}  // namespace sl
