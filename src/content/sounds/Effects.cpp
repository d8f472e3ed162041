/*
 * Synthesises the game's short sound effects and stores them in the fields of the AudioManager.
 * Each sound has a name, a length, a loudness and a function that lays noises, thumps and notes
 * over one another at their own start times. AddEffects runs four groups, and none of them needs
 * what another has made.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "game/core/AudioManager.h"

namespace sl {
namespace {

using namespace instrument;

// The sounds that come often are the quietest.
constexpr float kSoft = 0.1f, kClear = 0.16f;
/// Short enough not to be heard where a loop joins.
constexpr float kLoopFade = 0.002f;

void AddHandling(AudioManager& audio) {
    audio.pickUpSound = Synthesised("pickUp", 0.2f, kSoft, [](Synth& s) {
        s.Noise(0, 0.16f, {500, 1500, 1.2f, 0.3f}, 0.5f);
        // The pitch rises from 190 to 330, where the thump of putting down falls from 210 to 85,
        // so the two actions sound like opposites.
        s.Thump(0.01f, 0.12f, 190, 330, 0.8f);
    });
    audio.putDownSound = Synthesised("putDown", 0.32f, kClear, [](Synth& s) {
        s.Thump(0, 0.24f, 210, 85);
        s.Noise(0, 0.08f, {800, 350}, 0.5f);
        s.Thump(0.09f, 0.14f, 260, 140, 0.3f);
    });
    audio.itemPlaceSound = Synthesised("itemPlace", 0.12f, kSoft, [](Synth& s) {
        s.Thump(0, 0.1f, 330, 620);
        s.Noise(0, 0.03f, {1800, 1200, 2}, 0.25f);
    });
    audio.cleaningSound = Synthesised("cleaning", 0.85f, kSoft, [](Synth& s) {
        s.Noise(0, 0.36f, {700, 1900, 1.6f, 0.45f});
        // The second stroke starts at 0.33, just before the first ends at 0.36, and sweeps down
        // where the first swept up, like a cloth going back and forth.
        s.Noise(0.33f, 0.4f, {1800, 650, 1.6f, 0.4f});
        // The last squeak can start at 0.7 and takes 0.05, so it still ends within the 0.85
        // seconds.
        for (int i = 0; i < 6; ++i) s.Thump(s.rng.Range(0.1f, 0.7f), 0.05f, 500, s.rng.Range(900.f, 1400.f), 0.4f);
    });
}

void AddTill(AudioManager& audio) {
    audio.itemScanSound = Synthesised("itemScan", 0.14f, kSoft, [](Synth& s) { s.Run(kBeep, 0, 0, 0.09f, "G6"); });
    audio.cashierBoxSound = Synthesised("cashierBox", 0.6f, kSoft, [](Synth& s) {
        s.Thump(0, 0.05f, 900, 500, 0.6f);
        s.Noise(0.02f, 0.24f, {450, 1000, 2, 0.7f}, 0.5f);
        s.Thump(0.23f, 0.14f, 240, 130);
        // Five steady tones at 2900, 3210, 3520, 3830 and 4140, scattered in time, make the rattle
        // after the thump at 0.23.
        for (int i = 0; i < 5; ++i) s.Thump(s.rng.Range(0.24f, 0.42f), 0.12f, 2900 + i * 310, 2900 + i * 310, 0.12f);
    });
    audio.checkoutSound = Synthesised("checkout", 1, kClear, [](Synth& s) {
        s.Noise(0, 0.05f, {1500, 1100, 2}, 0.7f);
        s.Thump(0, 0.09f, 320, 180, 0.7f);
        s.Run(kBell, 0.07f, 0.07f, 0.2f, "E6 B6", 0.7f);
        s.Reverb(0.25f);
    });
    audio.coinSound = Synthesised("coin", 0.35f, kSoft * 0.7f, [](Synth& s) {
        // Three strikes that grow closer, 0.07 and then 0.045 seconds apart, each at half the
        // level of the last or less. The second tone of each is about 1.5 times as high and half
        // as loud.
        for (const auto& [start, level] : {std::pair{0.f, 1.f}, {0.07f, 0.5f}, {0.115f, 0.25f}}) {
            s.Thump(start, 0.2f, 2650, 2650, level);
            s.Thump(start, 0.1f, 3980, 3980, level / 2);
        }
    });
    audio.cashSound = Synthesised("cash", 0.22f, kSoft * 0.7f, [](Synth& s) {
        s.Noise(0, 0.13f, {1300, 2800, 1.4f, 0.6f});
        s.Noise(0.12f, 0.06f, {1900, 1100, 1.5f}, 0.8f);
    });
    audio.dingSound = Synthesised("ding", 1, kSoft, [](Synth& s) { s.Run(kBell, 0, 0, 0.35f, "A6"); });
}

SoundPtr Chime(const char* name, float seconds, const Instrument& voice, float step, const char* notes) {
    // `voice` is held by reference and `notes` as a bare pointer, so both must live until the
    // sound has been made. The instruments and string literals passed below do.
    return Synthesised(name, seconds, kSoft, [=, &voice](Synth& s) {
        // The step is also the length of a note, so each ends as the next begins. Four notes of
        // 0.09 take 0.36 of the 1.1 seconds of "complete" and leave the rest to ring out.
        s.Run(voice, 0, step, step, notes);
        s.Reverb(0.2f);
    });
}

void AddInterface(AudioManager& audio) {
    audio.mouseClickSound = Synthesised("mouseClick", 0.07f, kSoft * 0.7f, [](Synth& s) {
        s.Thump(0, 0.05f, 1000, 620);
        s.Noise(0, 0.012f, {2400, 2000, 2}, 0.3f);
    });
    audio.notiSoundInfo = Chime("info", 0.5f, kMarimba, 0.08f, "G5 C6");
    audio.notiSoundSuccess = Chime("success", 0.65f, kMarimba, 0.07f, "C5 E5 G5 C6");
    audio.notiSoundWarning = Chime("warning", 0.55f, kKeys, 0.13f, "Eb4 C4");
    audio.notiSoundComplete = Chime("complete", 1.1f, kBell, 0.09f, "G5 B5 D6 G6");
}

void AddAlarms(AudioManager& audio) {
    const auto spray = [](Synth& s) {
        // The noise begins and ends at the same pitch and lasts the full 2 seconds, so the loop
        // joins without a jump.
        s.Noise(0, 2, {2300, 2300, 0.9f, -1});
        s.Noise(0, 2, {600, 600, 0.8f, -1}, 0.5f);
    };
    audio.spraySound = Synthesised("spray", 2, kSoft, spray, kLoopFade);
    const auto fire = [](Synth& s) {
        s.Noise(0, 4, {170, 170, 0.7f, -1}, 0.6f);
        for (int i = 0; i < 70; ++i) {
            // The last crackle can start at 3.95 and takes 0.02, so none is cut off where the loop
            // joins at 4.
            const float pitch = s.rng.Range(900.f, 3000.f), start = s.rng.Range(0.f, 3.95f);
            s.Noise(start, 0.02f, {pitch, pitch, 2}, s.rng.Range(0.2f, 1.1f));
        }
    };
    audio.fireSound = Synthesised("fire", 4, kSoft, fire, kLoopFade);
    audio.carHorn = Synthesised("carHorn", 0.8f, kClear, [](Synth& s) {
        // A step of 0 sounds both notes at once. The first honk is short, and the second follows
        // at 0.22 and is held for 0.3.
        s.Run(kHorn, 0, 0, 0.12f, "F4 A4");
        s.Run(kHorn, 0.22f, 0, 0.3f, "F4 A4");
        s.Reverb(0.2f);
    });
}

}  // namespace

void AddEffects(AudioManager& audio) {
    AddHandling(audio);
    AddTill(audio);
    AddInterface(audio);
    AddAlarms(audio);
}

}  // namespace sl
