/*
 * Renders a Tune onto a Synth. Perform works out the length and defers the playing; later a Band
 * goes through the strains, laying the melody first and then an accompaniment with one chord to a
 * bar, and closes with a held chord and reverb. Positions are counted in half-beat steps from the
 * start of the piece, and TimeOf turns them into seconds, so melody, chords, bass and drums share
 * the same swing.
 */
#include "content/sounds/Tune.h"

namespace sl {
namespace {

constexpr int kBars = 8, kSteps = 8, kStrains = 4;
// Seconds after the last bar, in which the closing chord and its echoes die away.
constexpr float kEnding = 3;
constexpr float kLoudness = 0.22f;
// D2 and G3. Folded into the octave above each, bass (38 to 49) and harmony (55 to 66) never
// cross.
constexpr int kLowestBass = 38, kLowestHarmony = 55;

/// The same note, within the octave from `lowest` up.
int Within(int lowest, int note) {
    // Adding ten octaves keeps the left side of % positive without changing the note. Within(55,
    // 72) is 55 + 137 % 12 = 60.
    return lowest + (note + 120 - lowest) % 12;
}

// "Bb7" has root 70 and notes 70, 74, 77 and 80, which fold and sort to 56, 58, 62 and 65.
struct Chord {
    explicit Chord(std::string_view name) {
        const size_t letters = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
        root = NoteNumber(std::string(name.substr(0, letters)) + "4");
        const std::string_view kind = name.substr(letters);
        // The case matters: "m" lowers the third, while "M" keeps it major and only raises the
        // seventh below.
        notes = {root, root + (kind.starts_with('m') ? 3 : 4), root + 7};
        if (kind.ends_with('7')) notes.push_back(root + (kind.starts_with('M') ? 11 : 10));
        // Close together in one octave, each chord lies near the last.
        for (int& note : notes) note = Within(kLowestHarmony, note);
        // Strums therefore run from low to high, and digits in a rhythm count from the lowest
        // note, not from the root.
        std::ranges::sort(notes);
    }

    int root;
    std::vector<int> notes;
};

// Keeps references to the synth and the tune, so it must not outlive either.
class Band {
public:
    Band(Synth& target, const Tune& piece) : synth(target), tune(piece), step(30 / piece.beatsPerMinute) {}

    void Play() {
        const Strain* form[kStrains] = {&tune.verse, &tune.verse, &tune.bridge, &tune.verse};
        for (int pass = 0; pass < kStrains; ++pass) {
            int at = pass * kBars * kSteps;
            // The melody comes before the chord loop because that loop moves `at` on.
            PlayMelody(*form[pass], at, *tune.lead, 0, 0.8f);
            if (pass == kStrains - 1) PlayMelody(*form[pass], at, instrument::kBell, 12, 0.12f);
            for (std::string_view chord : Words(form[pass]->chords)) {
                // The first verse goes without drums or pad, and the later strains are fuller.
                Accompany(Chord(chord), at, pass > 0);
                at += kSteps;
            }
        }
        // The piece ends on the verse's first chord, whatever its last bar holds.
        const Chord home(Words(tune.verse.chords).front());
        const int end = kStrains * kBars * kSteps;
        Strum(home, end, 2);
        synth.Tone(instrument::kBass, TimeOf(end), 2, Hertz(Within(kLowestBass, home.root)), 0.6f);
        synth.Reverb(0.35f);
    }

private:
    // Bars have an even number of steps, so odd positions are off-beats in every bar.
    float TimeOf(int at) const { return step * (float(at) + (at % 2 ? tune.swing : 0)); }
    /// Nobody plays two notes exactly alike.
    float Touch() { return synth.rng.Range(0.85f, 1.f); }

    /// How long the note at `index` lasts, with the holds that follow it.
    template <class List, class Hold>
    float Length(const List& list, size_t index, Hold hold) const {
        size_t end = index + 1;
        while (end < list.size() && list[end] == hold) ++end;
        // The missing fifth of a step leaves a gap, so that repeated notes are heard apart.
        return step * (float(end - index) - 0.2f);
    }

    void PlayMelody(const Strain& strain, int at, const Instrument& voice, int transpose, float level) {
        std::vector<std::string_view> words = Words(strain.melody);
        // Left in, a bar line would take up a step and cut short a note held across it.
        std::erase(words, "|");
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "-" || words[i] == ".") continue;
            const float hertz = Hertz(NoteNumber(words[i]) + transpose);
            synth.Tone(voice, TimeOf(at + int(i)), Length(words, i, "-"), hertz, level * Touch());
        }
    }

    void Strum(const Chord& chord, int at, float length) {
        float start = TimeOf(at);
        // The notes enter 9 milliseconds apart, like a hand crossing strings. The length here is
        // in seconds, not steps.
        for (int note : chord.notes) synth.Tone(*tune.harmony, start += 0.009f, length, Hertz(note), 0.19f * Touch());
    }

    void Accompany(const Chord& chord, int at, bool full) {
        const std::string_view harmony = tune.harmonyRhythm, bass = tune.bassRhythm;
        for (int i = 0; i < kSteps; ++i) {
            const float start = TimeOf(at + i);
            if (harmony[i] == 'x') Strum(chord, at + i, Length(harmony, i, '-'));
            if (std::isdigit(harmony[i])) {
                // A triad has no fourth note, so "4" wraps round to its lowest.
                const int note = chord.notes[(harmony[i] - '1') % chord.notes.size()];
                synth.Tone(*tune.harmony, start, step * 2, Hertz(note), 0.28f * Touch());
            }
            if (std::isdigit(bass[i])) {
                // Folding may put the fifth below the root: for G the root is 43 and the fifth 38.
                const int note = Within(kLowestBass, chord.root + (bass[i] == '5' ? 7 : 0));
                synth.Tone(instrument::kBass, start, Length(bass, i, '-'), Hertz(note), 0.5f * Touch());
            }
            if (tune.drums && full) Drum(i, start);
        }
        if (tune.drums || !full) return;
        // Seven steps plus the pad's long release reach into the next bar, so neighbouring chords
        // blend.
        for (int note : chord.notes) synth.Tone(instrument::kPad, TimeOf(at), step * (kSteps - 1), Hertz(note), 0.1f);
    }

    // A hiss on every step, lighter on the beats, a thump on beats one and three, and a lower,
    // louder hiss on two and four.
    void Drum(int i, float start) {
        synth.Noise(start, 0.06f, {5200, 4600, 1.5f, 0.25f}, (i % 2 ? 0.12f : 0.07f) * Touch());
        if (i % 4 == 0) synth.Thump(start, 0.16f, 120, 55, 0.45f);
        if (i % 4 == 2) synth.Noise(start, 0.09f, {1700, 1300, 1.3f}, 0.22f * Touch());
    }

    Synth& synth;
    const Tune& tune;
    /// Half a beat.
    float step;
};

}  // namespace

SoundPtr Perform(const Tune& tune) {
    const float seconds = kStrains * kBars * kSteps * 30 / tune.beatsPerMinute + kEnding;
    // The closure copies the Tune, but its strings and instruments are pointers and must stay
    // alive. The final 1 is the fade-out in seconds.
    return Synthesised(
        tune.name, seconds, kLoudness, [tune](Synth& synth) { Band(synth, tune).Play(); }, 1);
}

}  // namespace sl
