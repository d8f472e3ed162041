/*
 * Makes sound by adding waveforms into a span of samples. Tone, Thump and Noise each take a Window
 * of the buffer and add to what is there, so they may overlap; Run splits a text into notes and
 * calls Tone for each. Reverb and Master rewrite the whole buffer, so they belong after the voices
 * they should affect. Synthesised wraps this in a Sound whose fill function builds a Synth, runs
 * the composer and finishes with Master.
 */
#include "content/sounds/Synth.h"

#include <complex>
#include <utility>

#include "engine/core/Math.h"

namespace sl {
namespace {

constexpr float kRate = Sound::kSampleRate;
/// Anything higher only sounds harsh.
constexpr float kHighestPartial = 9000;
// The highest peak that Master lets through, a little below full scale.
constexpr float kCeiling = 0.85f;
constexpr float kFadeIn = 0.002f;

// Climbs from 0 to 1 over `seconds` and then stays at 1. Given the samples since the start it is a
// fade in; given the samples left it is a fade out.
float Ramp(size_t samples, float seconds) {
    return std::min(1.f, float(samples) / (seconds * kRate));
}

}  // namespace

namespace instrument {
// The upper partials die within a few hundredths of a second, which leaves a knock followed by a
// nearly pure tone.
const Instrument kMarimba{{{1, 1, 0.32f}, {4, 0.3f, 0.06f}, {9.2f, 0.06f, 0.02f}}, 0.002f, 0.3f};
const Instrument kBell{{{1, 1, 0.5f}, {2, 0.25f, 0.3f}, {2.76f, 0.2f, 0.16f}, {5.4f, 0.07f, 0.07f}}, 0.002f, 0.6f};
const Instrument kKeys{{{1, 1, 1.3f}, {2, 0.35f, 0.6f}, {3, 0.1f, 0.3f}, {7, 0.03f, 0.06f}}, 0.005f, 0.18f};
// Attack and release are left out, so the defaults in Instrument apply.
const Instrument kGuitar{{{1, 1, 0.6f}, {2, 0.55f, 0.3f}, {3, 0.3f, 0.17f}, {4, 0.14f, 0.1f}, {6, 0.05f, 0.05f}}};
const Instrument kBass{{{1, 1, 0.8f}, {2, 0.55f, 0.4f}, {3, 0.22f, 0.2f}, {4, 0.08f, 0.1f}}, 0.008f, 0.07f};
// Two partials almost in tune beat slowly against each other: at 440 Hz they are 1.32 Hz apart.
// The pad below uses the same effect.
const Instrument kFlute{{{1, 0.7f, 3}, {1.003f, 0.25f, 3}, {2, 0.16f, 2}, {3, 0.06f, 1}}, 0.035f, 0.1f};
const Instrument kPad{{{0.998f, 0.6f, 6}, {1.002f, 0.4f, 6}, {2.003f, 0.18f, 4}}, 0.5f, 0.8f};
const Instrument kBeep{{{1, 1, 2}, {2, 0.08f, 1}}, 0.004f, 0.02f};
const Instrument kHorn{{{1, 0.8f, 3}, {2, 0.7f, 3}, {3, 0.45f, 3}, {4, 0.25f, 3}, {5, 0.1f, 3}}, 0.015f, 0.04f};
}  // namespace instrument

// The name needs a capital from A to G, an optional accidental and a one-digit octave at the end.
// "F#5" gives 5 + 1 + 12 * 6 = 78.
int NoteNumber(std::string_view name) {
    // Semitones above C, indexed from 'A'. A and B come out highest because octave numbers change
    // at C.
    constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return kFromA[name[0] - 'A'] + accidental + 12 * (name.back() - '0' + 1);
}

// Note 69, A4, is 440 Hz, and every 12 notes double it.
float Hertz(int note) {
    return 440 * std::exp2(float(note - 69) / 12);
}

// The results are views into `text`, so its characters must outlive them. Repeated spaces yield no
// empty words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(' '), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        // The last word has no space after it, and removing more than is left would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

// A start beyond the buffer gives an empty span and a long sound is cut at the end, so callers
// need no bounds checks of their own. A negative start becomes 0 with the length unchanged.
std::span<float> Synth::Window(float start, float length) const {
    const size_t first = std::min(samples.size(), size_t(std::max(0.f, start) * kRate));
    return samples.subspan(first, std::min(samples.size() - first, size_t(length * kRate)));
}

// The release is added to the length, so the note starts to fade only when it is let go. If the
// buffer cuts it short, the fade moves forward and still ends at the cut.
void Synth::Tone(const Instrument& voice, float start, float length, float hertz, float level) {
    const std::span<float> out = Window(start, length + voice.release);
    for (const Instrument::Partial& partial : voice.partials) {
        if (hertz * partial.ratio > kHighestPartial) continue;
        // A dying sine is a point that spirals in: one multiplication a sample.
        const auto turn =
            std::polar(std::exp(-1.0 / (partial.decay * kRate)), 2.0 * kPi * hertz * partial.ratio / kRate);
        // y is the sine that is heard. It starts at 0, so the wave begins without a jump.
        double x = level * partial.level, y = 0;
        // After eight decay times a partial is down to e^-8, about 0.0003 of its level, and is not
        // worth computing.
        const size_t audible = std::min(out.size(), size_t(8 * partial.decay * kRate));
        for (size_t i = 0; i < audible; ++i) {
            const float fall = Ramp(out.size() - i, voice.release);
            out[i] += float(y) * Ramp(i, voice.attack) * fall * fall;
            // exchange stores the new x but hands back the old one, which the new y needs.
            y = std::exchange(x, x * turn.real() - y * turn.imag()) * turn.imag() + y * turn.real();
        }
    }
}

// A step of 0 stacks the notes into a chord. Each word must be a note, as the rests and holds of a
// melody are not understood here.
void Synth::Run(const Instrument& voice, float start, float step, float length, std::string_view notes, float level) {
    for (std::string_view note : Words(notes)) {
        Tone(voice, start, length, Hertz(NoteNumber(note)), level);
        start += step;
    }
}

void Synth::Thump(float start, float length, float fromHertz, float toHertz, float level) {
    const std::span<float> out = Window(start, length);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float left = 1 - float(i) / float(out.size());
        // Adding up the phase keeps the wave continuous while the pitch changes. Sliding from 120
        // to 55 Hz, it is already at 71.25 Hz halfway, as 0.5 squared is 0.25.
        phase += 2 * kPi * Lerp(toHertz, fromHertz, left * left) / kRate;
        out[i] += level * std::sin(phase) * Ramp(i, kFadeIn) * left * left * left;
    }
}

void Synth::Noise(float start, float length, Hiss band, float level) {
    const std::span<float> out = Window(start, length);
    float low = 0, middle = 0, soft = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(out.size());
        // The cap bounds the feedback of the filter below, which would become unstable if tuned
        // too high.
        const float tuning = std::min(0.9f, 2 * kPi * Lerp(band.from, band.to, t) / kRate);
        low += tuning * middle;
        // What `low` holds is taken away along with some of `middle`; a higher sharpness damps
        // less and so narrows the band.
        middle += tuning * (rng.Range(-1.f, 1.f) - low - middle / band.sharpness);
        // A second, gentle filter takes the fizz off the top.
        soft += std::min(1.f, tuning * 1.5f) * (middle - soft);
        // With a swell of 0.25, shape is 0.5 at t = 0.125 on the way up and again at t = 0.625 on
        // the way down. A swell of 0 goes straight to the falling branch.
        const float shape = band.swell < 0 ? 1 : t < band.swell ? t / band.swell : (1 - t) / (1 - band.swell);
        // The filter's power grows roughly with tuning times sharpness, so the root evens out the
        // loudness of different bands.
        out[i] += level * soft * shape * shape * Ramp(i, kFadeIn) / std::sqrt(tuning * band.sharpness);
    }
}

void Synth::Reverb(float amount) {
    struct Echo {
        std::vector<float> line;
        float dull = 0;
    };
    // Unequal lengths keep the four trains of echoes from falling together.
    Echo echoes[] = {
        {std::vector<float>(1687)}, {std::vector<float>(2053)}, {std::vector<float>(2591)}, {std::vector<float>(3079)}};
    for (size_t i = 0; i < samples.size(); ++i) {
        float wet = 0;
        for (Echo& echo : echoes) {
            // Until it is overwritten below, this slot holds what was stored one full line length
            // ago.
            float& delayed = echo.line[i % echo.line.size()];
            // Smoothing inside the loop makes each repeat duller than the one before.
            echo.dull += 0.35f * (delayed - echo.dull);
            wet += echo.dull;
            // The offset keeps a silent tail out of the slow denormal numbers.
            delayed = samples[i] + 0.68f * echo.dull + 1e-9f;
        }
        samples[i] += amount * wet / float(std::size(echoes));
    }
}

void Synth::Master(float loudness, float fadeOut) {
    constexpr size_t kMoment = Sound::kSampleRate / 20;
    // The tiny starting values keep a silent buffer from dividing by zero.
    float peak = 1e-6f, loudest = 1e-12f;
    for (size_t first = 0; first < samples.size(); first += kMoment) {
        float energy = 0;
        for (float sample : samples.subspan(first, std::min(kMoment, samples.size() - first))) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        loudest = std::max(loudest, energy / kMoment);
    }
    // The smaller gain wins. For a loudness of 0.22, a loudest moment of 0.1 asks for 2.2, but a
    // peak of 0.5 allows only 1.7.
    const float gain = std::min(loudness / std::sqrt(loudest), kCeiling / peak);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= gain * Ramp(i, kFadeIn) * Ramp(samples.size() - 1 - i, fadeOut);
    }
}

SoundPtr Synthesised(std::string name, float seconds, float loudness, std::function<void(Synth&)> compose,
                     float fadeOut) {
    // Copies what it needs, because it runs after this call has returned. The voices add to the
    // samples, so the buffer must arrive zeroed.
    const auto fill = [=](std::span<float> samples) {
        Synth synth(samples);
        compose(synth);
        synth.Master(loudness, fadeOut);
    };
    return std::make_shared<Sound>(Sound{std::move(name), seconds, fill});
}

}  // namespace sl
