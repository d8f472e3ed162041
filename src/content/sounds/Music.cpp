/*
 * Holds the game's music as text scores and gives the audio manager sounds made from them. Five
 * tunes go through Perform, three into the day list and two into the night list. The level-up
 * clips bypass the Tune format: Sting writes a run, a chord and a bass note straight onto a Synth.
 * Both paths return a Sound with a composing function inside, so the scores must stay valid until
 * the samples are made.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Tune.h"
#include "game/core/AudioManager.h"
#include "game/core/BackgroundMusicSelector.h"

namespace sl {
namespace {

using namespace instrument;

// clang-format off
const Tune kOpeningTime{"openingTime", 108, 0.25f, &kMarimba, &kGuitar, "..x...xx", "1-..5-..", true,
    {"C Am Dm7 G7 C F G7 C",
     "E5 . G5 E5 C5 - . D5 | E5 . A5 E5 C5 - . . | D5 . F5 A5 . G5 F5 E5 | D5 - - . G4 A4 B4 D5 | "
     "E5 . G5 E5 C6 - . B5 | A5 . F5 A5 . G5 F5 E5 | D5 . G5 F5 . D5 B4 D5 | C5 - - . . . . ."},
    {"F G Em Am Dm7 G7 C G7",
     "A5 - . A5 C6 A5 G5 F5 | G5 - . D5 G5 A5 B5 . | G5 - . G5 B5 G5 E5 D5 | E5 - - . C5 D5 E5 . | "
     "F5 . E5 F5 A5 . F5 . | D5 . C5 D5 G5 . F5 . | E5 G5 C6 G5 E5 . C5 . | D5 - - . B4 . D5 ."}};

// In "x-.x-.x." the chord is struck at steps 0, 3 and 6. The first two are held over one "-", so
// they last 1.8 steps, about 0.47 seconds at this tempo, and the last lasts 0.8.
const Tune kCornerStroll{"cornerStroll", 116, 0, &kFlute, &kKeys, "x-.x-.x.", "1--55--1", true,
    {"FM7 Dm7 Gm7 C7 Am7 Dm7 C7 F",
     "A4 C5 . E5 - - C5 . | D5 - . A4 - - . . | Bb4 D5 . F5 - - D5 . | E5 - . G4 - - . . | "
     "C5 E5 . G5 - - E5 G5 | A5 - . F5 - D5 . F5 | E5 - G5 E5 - C5 D5 E5 | F5 - - - . . . ."},
    {"BbM7 C7 Am7 Dm7 Gm7 Am7 BbM7 C7",
     "D5 - - F5 - - A5 - | G5 - - E5 - - . . | C5 - - E5 - - G5 - | F5 - - D5 - - . . | "
     ". Bb4 D5 F5 G5 - F5 . | . C5 E5 G5 A5 - G5 . | A5 - F5 D5 - F5 A5 - | G5 - - - . . C5 Bb4"}};

// A step is 30 / 100 = 0.3 seconds, so a swing of 0.3 makes the odd steps 0.09 seconds late. The
// chords here fall on just those steps.
const Tune kFullBaskets{"fullBaskets", 100, 0.3f, &kKeys, &kGuitar, ".x.x.x.x", "1.5.1.5.", true,
    {"G Bm C D7 G Em D7 G",
     "D5 . B4 D5 G5 - . . | F#5 . D5 F#5 B5 - A5 . | G5 E5 . C5 E5 G5 . E5 | F#5 - A5 - . . . . | "
     "B5 . G5 B5 D5 - . G5 | E5 . G5 B5 . A5 G5 E5 | D5 F#5 A5 C6 . A5 F#5 A5 | G5 - - . . . . ."},
    {"Em Bm C G Am7 Bm C D7",
     "B4 E5 G5 - F#5 E5 . . | B4 D5 F#5 - E5 D5 . . | C5 E5 G5 - A5 G5 E5 . | D5 - - . B4 C5 D5 . | "
     "E5 . E5 C5 A4 . C5 E5 | F#5 . F#5 D5 B4 . D5 F#5 | G5 . E5 G5 C6 - B5 . | A5 - - . F#5 . E5 ."}};

// With no drums, the strains after the first get a soft pad under the chords instead.
const Tune kLampsOn{"lampsOn", 84, 0.1f, &kKeys, &kGuitar, "1.23.4.2", "1---5---", false,
    {"EbM7 Cm7 Fm7 Bb7 Gm7 AbM7 Bb7 Eb",
     "G4 - Bb4 - D5 - - - | Eb5 - - D5 C5 - G4 - | Ab4 - C5 - Eb5 - - - | D5 - - C5 Bb4 - - - | "
     "Bb4 - D5 - F5 - - G5 | Eb5 - - - C5 - Eb5 - | F5 - D5 - Bb4 - D5 - | Eb5 - - - - - . ."},
    {"AbM7 Gm7 Fm7 EbM7 AbM7 Gm7 Fm7 Bb7",
     "G5 - - - Eb5 - C5 - | F5 - - - D5 - Bb4 - | Eb5 - - - C5 - Ab4 - | Bb4 - - - - - . . | "
     "C5 - Eb5 - G5 - Ab5 - | Bb5 - - - F5 - D5 - | Eb5 - - C5 Ab4 - C5 - | D5 - - - - - . ."}};

// The lead is already the bell, so the last verse doubles it with itself an octave up. There C6
// sounds as C7, 2093 Hz, and its 5.4 partial is dropped for lying above kHighestPartial.
const Tune kCountingUp{"countingUp", 90, 0, &kBell, &kKeys, "x--.x--.", "1-----5-", false,
    {"Am7 FM7 C G Am7 Dm7 Em7 Am",
     "E5 - - A5 - - G5 - | E5 - - - C5 - - - | G4 - C5 - E5 - G5 - | D5 - - - - - . . | "
     "E5 - - A5 - - C6 - | A5 - - - F5 - D5 - | E5 - G5 - D5 - B4 - | A4 - - - - - . ."},
    {"FM7 G Em7 Am7 FM7 G C Em7",
     "A4 - C5 - F5 - E5 - | D5 - - - B4 - - - | G4 - B4 - E5 - D5 - | C5 - - - A4 - - - | "
     "C5 - F5 - A5 - C6 - | B5 - - - G5 - D5 - | E5 - - G5 - - E5 - | B4 - - - D5 - - -"}};
// clang-format on

/// A quick run up to a ringing chord.
SoundPtr Sting(const char* name, const char* run, const char* chord, const char* bass) {
    // The chord lands one step after the last note of the run: five notes put it at 0.5 seconds,
    // six at 0.6.
    constexpr float kStep = 0.1f;
    return Synthesised(name, 2.4f, 0.18f, [=](Synth& s) {
        const float top = kStep * float(Words(run).size());
        s.Run(kMarimba, 0, kStep, kStep, run);
        // The tiny step rolls the chord almost at once, while the bell below spells out the same
        // notes more slowly.
        s.Run(kKeys, top, 0.015f, 1.1f, chord, 0.5f);
        s.Run(kBell, top, 0.08f, 0.6f, chord, 0.3f);
        s.Run(kBass, top, 0, 1, bass, 0.7f);
        s.Reverb(0.35f);
    });
}

}  // namespace

void AddMusic(AudioManager& audio) {
    audio.bgMusicSelector->dayTracks = {Perform(kOpeningTime), Perform(kCornerStroll), Perform(kFullBaskets)};
    audio.bgMusicSelector->nightTracks = {Perform(kLampsOn), Perform(kCountingUp)};
    // Each bass note is the root of the chord above it.
    audio.levelUpMusicCollection.audioClips = {Sting("levelUp1", "G4 C5 E5 G5 A5", "E5 G5 C6 E6", "C3"),
                                               Sting("levelUp2", "A4 D5 A4 D5 F#5 E5", "D5 F#5 A5 D6", "D3"),
                                               Sting("levelUp3", "C5 Bb4 C5 F5 G5", "F5 A5 C6 F6", "F2")};
}

}  // namespace sl
