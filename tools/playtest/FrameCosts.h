#pragma once

#include "playtest/Playtest.h"

namespace sl {

/// What each figure of a measure's answer is, in what unit, and whether by the clock or in processor time: those of
/// its fields, and of its lists' rows, that it holds.
Json Legend(const Json& answer);

/// Each frame's cost as `stats` reports it: the game's step and, when it draws, the picture.
class FrameCosts {
public:
    /// Thrown by the frame that completes the count, to end whatever was running frames.
    struct Done {};

    /// With `afterLoading`, the frames of the loading screen run as the game runs them, unmeasured, and the count
    /// starts with the frame in which the game has loaded.
    FrameCosts(Playtest& test, long frames, bool draws, bool afterLoading);
    ~FrameCosts();
    FrameCosts(const FrameCosts&) = delete;

    /// One frame, as `Playtest::Frames` would run it: measured, watched, drawn.
    void Frame();
    void Report(Json& answer) const;

private:
    struct Record;
    struct Samples;

    Playtest& test;
    long frames;
    bool draws, afterLoading, loading;
    long loadingFrames = 0;
    std::unique_ptr<Samples> samples;
};

}  // namespace sl
