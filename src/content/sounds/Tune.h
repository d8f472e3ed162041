#pragma once

#include "content/sounds/Synth.h"

namespace sl {

/// Eight bars of four beats.
struct Strain {
    /// One to a bar: a root, then "m", "7", "m7" or "M7" if it is not plain major.
    const char* chords;
    /// Eight words to a bar: a note, "-" to hold the last one or "." to rest. "|" is only for the reader.
    const char* melody;
};

/// A piece that is played as verse, verse, bridge, verse, with a closing chord.
struct Tune {
    const char* name;
    float beatsPerMinute;
    /// How late the off-beats come, as a fraction of a half beat.
    float swing;
    const Instrument* lead;
    const Instrument* harmony;
    /// Eight letters to a bar. Harmony: "x" strikes the chord, a digit plucks one of its notes. Bass: "1" is the
    /// root, "5" the fifth. "-" and "." are as in the melody.
    const char* harmonyRhythm;
    const char* bassRhythm;
    bool drums;
    Strain verse, bridge;
};

SoundPtr Perform(const Tune& tune);

}  // namespace sl
