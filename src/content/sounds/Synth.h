#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Rng.h"

namespace sl {

/// A sound that is struck or plucked: a few sine waves, each dying away at its own pace.
struct Instrument {
    struct Partial {
        /// Of the note's frequency.
        float ratio;
        float level;
        /// Seconds to fall to a third.
        float decay;
    };

    std::vector<Partial> partials;
    float attack = 0.004f;
    /// How long it rings on once the note is let go.
    float release = 0.12f;
};

namespace instrument {
extern const Instrument kMarimba, kBell, kKeys, kGuitar, kBass, kFlute, kPad, kBeep, kHorn;
}

/// The MIDI number of a note such as "C4", "F#5" or "Bb3".
int NoteNumber(std::string_view name);
float Hertz(int note);

/// Filtered noise: `from` and `to` are the middle of its band, in hertz, at its start and its end.
struct Hiss {
    float from, to;
    /// Higher is narrower.
    float sharpness = 1;
    /// The fraction of its length that it takes to swell. 0 strikes at once; below 0 it is steady.
    float swell = 0;
};

/// Mixes sounds into a buffer of one channel. Times are in seconds.
class Synth {
public:
    explicit Synth(std::span<float> target) : samples(target) {}

    Rng rng;

    void Tone(const Instrument& voice, float start, float length, float hertz, float level = 1);
    /// Plays notes such as "C5 E5 G5", one every `step`, each held for `length`.
    void Run(const Instrument& voice, float start, float step, float length, std::string_view notes, float level = 1);
    /// A sine that slides in pitch as it dies: a drum, a knock or a pop.
    void Thump(float start, float length, float fromHertz, float toHertz, float level = 1);
    void Noise(float start, float length, Hiss band, float level = 1);
    /// Puts what has been mixed so far in a small room.
    void Reverb(float amount);
    /// Brings the loudest moment to `loudness` (a root mean square) without clipping, and fades both ends.
    void Master(float loudness, float fadeOut);

private:
    std::span<float> Window(float start, float length) const;

    std::span<float> samples;
};

/// A sound that `compose` mixes when it is first needed.
SoundPtr Synthesised(std::string name, float seconds, float loudness, std::function<void(Synth&)> compose,
                     float fadeOut = 0.02f);

/// The words of a text, split at spaces.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace sl
