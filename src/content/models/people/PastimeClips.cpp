/*
 * Makes the clips of people passing the time: fidgets in a queue, a wave, a smoke, a go on a
 * machine. Each is a list of times and Stances for Keyed, where a default Stance is the neutral
 * pose and two equal keys in a row hold a pose still. They begin neutral and, but for PlayMachine,
 * end so too. Smoke and PlayMachine add a second list of timed cues, on the same clock as the
 * keys. The clips are static, so the pointers that Fidgets hands out stay valid.
 */
#include "content/models/people/Moods.h"
#include "content/models/people/PersonClips.h"
#include "game/customers/CustomerCues.h"

namespace sl::clips {
namespace {

Clip CheckWatch() {
    const Stance look{
        .chest = {3, 4, 0}, .head = {20, 6, -4}, .rightHand = {0.04f, 1.13f, 0.29f}, .face = mood::kCurious};
    const Stance sigh{.chest = {-3, 0, 0}, .head = {-10, -8, 4}, .face = mood::kBored};
    // Still until 0.6, then the watch is held up from 1.1 to 2.1. `sigh` names no hand, so the arm
    // sinks back on the way there.
    return Keyed({{0, {}}, {0.6f, {}}, {1.1f, look}, {2.1f, look}, {2.8f, sigh}, {3.4f, sigh}, {4.2f, {}}});
}

Clip TapFoot() {
    const Stance down{.shift = {-0.035f, -0.014f, 0},
                      .hips = {0, 0, -3},
                      .chest = {0, 0, 4},
                      .head = {0, 12, -5},
                      .rightHand = {0.235f, 0.94f, 0.03f},
                      .rightWrist = {0, 0, 35},
                      .face = mood::kBored};
    // Copying `down` leaves the body still between beats, so that little more than the foot and
    // the head moves.
    Stance up = down;
    // A negative pitch raises the toes; the ankle comes up slightly with them.
    up.rightSole.x = -24;
    up.rightFoot.y += 0.015f;
    up.head.x = -3;
    std::vector<StanceKey> keys{{0, {}}};
    // Odd beats are up. With 13 beats that makes six taps, and the last beat, at 3.24, has the
    // foot down; an even count would end with it raised.
    for (int beat = 0; beat < 13; ++beat) keys.push_back({0.6f + beat * 0.22f, beat % 2 ? up : down});
    keys.push_back({4, {}});
    return Keyed(keys);
}

Clip Yawn() {
    // The hand comes up to almost the place where Smoke's `drag` has it, and leaves again in
    // `slump`.
    const Stance wide{
        .chest = {-7, 0, 0}, .head = {-16, 0, 4}, .rightHand = {0.09f, 1.37f, 0.25f}, .face = mood::kYawning};
    const Stance slump{.chest = {4, 0, 0}, .head = {5, 0, 0}, .face = mood::kBored};
    return Keyed({{0, {}}, {1, {}}, {1.8f, wide}, {2.6f, wide}, {3.3f, slump}, {4.4f, {}}});
}

Clip Hum() {
    // `side` is -1 or 1 and flips the sideways lean, the turn and the bag's swing, so one pose
    // serves both sides.
    const auto sway = [](float side) {
        return Stance{.shift = {0.03f * side, -0.01f, 0},
                      .hips = {0, 5 * side, 3 * side},
                      .chest = {0, 4 * side, -5 * side},
                      .head = {-3, 0, -7 * side},
                      .bag = {8 * side, 0, 0},
                      .face = mood::kPleased};
    };
    const Stance dip{.shift = {0, -0.03f, 0}, .head = {3, 0, 0}, .face = mood::kPleased};
    std::vector<StanceKey> keys{{0, {}}};
    // Odd beats dip and even ones sway, to -1 when the beat divides by 4 and to 1 otherwise: -1,
    // dip, 1, dip, and so on. The last, beat 10, sways to 1 at 3.5.
    for (int beat = 0; beat < 11; ++beat)
        keys.push_back({0.5f + beat * 0.3f, beat % 2 ? dip : sway(beat % 4 ? 1 : -1)});
    keys.push_back({4.2f, {}});
    return Keyed(keys);
}

}  // namespace

std::vector<const Clip*> Fidgets() {
    static const Clip watch = CheckWatch(), tap = TapFoot(), yawn = Yawn(), hum = Hum();
    // Idle loops, so it would never finish as the other fidgets do. The change is made to a copy,
    // which leaves Idle itself looping.
    static const Clip wait = [] {
        Clip once = Idle();
        once.loops = false;
        return once;
    }();
    return {&wait, &LookAround(), &watch, &tap, &yawn, &hum};
}

const Clip& LookAround() {
    const Stance left{
        .shift = {-0.015f, -0.01f, 0}, .chest = {0, -14, 0}, .head = {-4, -38, 3}, .face = mood::kCurious};
    // Without a face of its own this goes back to the default expression, so the curiosity fades
    // as the head swings across.
    const Stance right{.shift = {0.015f, -0.01f, 0}, .chest = {0, 14, 0}, .head = {2, 38, -3}};
    static const Clip clip = Keyed({{0, {}}, {0.7f, left}, {1.7f, left}, {2.5f, right}, {3.5f, right}, {4.3f, {}}});
    return clip;
}

const Clip& Wave() {
    // `out` is 1 or -1: the hand goes between 0.51 and 0.35 in X, a little lower when out, and the
    // wrist tilts along with it.
    const auto hand = [](float out) {
        return Stance{.chest = {-2, 0, 4},
                      .head = {-3, 0, 7},
                      .rightHand = {0.43f + 0.08f * out, 1.53f - 0.03f * out, 0.12f},
                      .rightWrist = {0, 0, -18 * out},
                      .face = mood::kPleased};
    };
    static const Clip clip = Keyed({{0, {}},
                                    {0.45f, hand(1)},
                                    {0.7f, hand(-1)},
                                    {0.95f, hand(1)},
                                    {1.2f, hand(-1)},
                                    {1.45f, hand(1)},
                                    {2.1f, {}},
                                    {3, {}}});
    return clip;
}

// The cigarette is set from `held` to `aim`. `pocket` and `flick` leave it at its default, so it
// appears as the hand comes up and is gone with the throw.
const Clip& Smoke() {
    const Stance pocket{.head = {0, -30, 0}, .rightHand = {0.23f, 0.86f, 0.05f}, .face = mood::kBored};
    const Stance held{.head = {0, 25, 0}, .rightHand = {0.32f, 1.12f, 0.25f}, .cigarette = 1, .face = mood::kBored};
    const Stance drag{.chest = {-4, 0, 0}, .rightHand = {0.09f, 1.37f, 0.24f}, .cigarette = 1, .face = mood::kPuffing};
    // Takes its hand from `held`, so the arm returns to the same place after a drag.
    const Stance blow{.head = {-22, -15, 0}, .rightHand = held.rightHand, .cigarette = 1, .face = mood::kPuffing};
    const Stance aim{.chest = {0, -12, 0}, .head = {5, 20, 0}, .rightHand = {0.12f, 1.15f, 0.22f}, .cigarette = 1};
    const Stance flick{.chest = {0, 14, 0}, .head = {5, 20, 0}, .rightHand = {0.55f, 1.1f, 0.25f}};
    // The puffs belong to the two `blow` poses: three from 2.9 for the one held from 3 to 3.7, two
    // from 5.3 for the one at 5.5. Move them along with those keys.
    static const Clip clip = Keyed({{0, {}},
                                    {0.5f, pocket},
                                    {1.1f, held},
                                    {1.7f, drag},
                                    {2.4f, drag},
                                    {3, blow},
                                    {3.7f, blow},
                                    {4.3f, drag},
                                    {4.9f, drag},
                                    {5.5f, blow},
                                    {6.1f, aim},
                                    {6.3f, flick},
                                    {6.8f, {}}},
                                   {{2.9f, kPuff}, {3.15f, kPuff}, {3.4f, kPuff}, {5.3f, kPuff}, {5.55f, kPuff}});
    return clip;
}

const Clip& PlayMachine() {
    const Stance coin{.chest = {7, -8, 0}, .head = {8, 6, 0}, .rightHand = {0.12f, 1.15f, 0.42f}};
    const Stance grip{
        .chest = {4, -8, 3}, .head = {0, 12, 0}, .rightHand = {0.34f, 1.42f, 0.38f}, .face = mood::kCurious};
    // The hand drops from 1.42 in `grip` to 1.02 and the body sinks with it, as the lever comes
    // down.
    const Stance pull{.shift = {0, -0.04f, 0}, .chest = {9, 8, -5}, .rightHand = {0.35f, 1.02f, 0.28f}};
    // `dip` lowers the body further; switching between 0 and 0.035 makes two impatient bobs.
    const auto hope = [](float dip) {
        return Stance{.shift = {0, -0.015f - dip, 0},
                      .chest = {10, 0, 0},
                      .head = {-6, 0, 0},
                      .leftHand = {-0.09f, 1.17f, 0.24f},
                      .rightHand = {0.09f, 1.17f, 0.24f},
                      .face = mood::kCurious};
    };
    // Ends in `hope` and not in the neutral pose. The cue comes at 2.9, just before the last key,
    // while that pose is held.
    static const Clip clip = Keyed({{0, {}},
                                    {0.4f, coin},
                                    {0.8f, grip},
                                    {1.1f, pull},
                                    {1.6f, hope(0)},
                                    {1.85f, hope(0.035f)},
                                    {2.1f, hope(0)},
                                    {2.35f, hope(0.035f)},
                                    {2.6f, hope(0)},
                                    {3, hope(0)}},
                                   {{2.9f, cue::kDone}});
    return clip;
}

}  // namespace sl::clips
