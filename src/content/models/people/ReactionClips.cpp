/*
 * Makes the one-shot clips with which people react, each as a list of times in seconds and stances
 * that Keyed turns into a clip on the first call. A stance names only what differs from the
 * default one, so {} is plain standing, and each clip starts from it. Each also ends in it, at
 * most with a mood left on the face, so that other clips can follow on. Poses that several moments
 * or clips need come from the helpers at the top; a pose keyed twice in a row is held for the time
 * between.
 */
#include "content/models/people/Moods.h"
#include "content/models/people/PersonClips.h"

namespace sl::clips {
namespace {

/// Shakes the head and wags a hand.
Stance Objecting(float side) {
    // side is 1 or -1, and alternating the two makes the shake: the head turns 18 degrees either
    // way while the hand swings between x 0.34 and 0.22.
    return {.chest = {-4, 0, 0},
            .head = {3, 18 * side, 0},
            .rightHand = {0.28f + 0.06f * side, 1.27f, 0.26f},
            .rightWrist = {-20, 0, 0},
            .face = mood::kCross};
}

// jump is the height of the hips in the air; 0 gives the same pose on the ground.
Stance ArmsUp(float jump) {
    Stance stance{.shift = {0, jump - 0.008f, 0},
                  .chest = {-7, 0, 0},
                  .head = {-12, 0, 0},
                  .leftHand = {-0.42f, 1.66f, 0.08f},
                  .rightHand = {0.42f, 1.66f, 0.08f},
                  .bag = {0, 0, -15},
                  .face = mood::kOverjoyed};
    // The feet rise more than the hips, so the knees bend in the air: a jump of 0.15 lifts the
    // feet by 0.195. The right foot is raised first and the left takes over its height, so both
    // always end up level.
    stance.leftFoot.y = stance.rightFoot.y += jump * 1.3f;
    // A jump of 0.15 tilts the soles by 30 degrees; on the ground they stay flat.
    stance.leftSole.x = stance.rightSole.x = jump * 200;
    return stance;
}

// turn runs from -1 to 1 and swings the head by up to 14 degrees and the chest by 4; 0 looks
// straight down.
Stance Slumped(float turn) {
    return {.shift = {0, -0.035f, -0.03f},
            .chest = {17, turn * 4, 0},
            .head = {16, turn * 14, 0},
            .leftHand = {-0.27f, 0.8f, 0.13f},
            .rightHand = {0.27f, 0.8f, 0.13f},
            .face = mood::kSad};
}

}  // namespace

const Clip& Thank() {
    const Stance hail{.head = {-4, 0, 5}, .rightHand = {0.36f, 1.33f, 0.2f}, .face = mood::kPleased};
    const Stance nod{
        .chest = {6, 0, 0}, .head = {13, 0, 5}, .rightHand = {0.39f, 1.35f, 0.2f}, .face = mood::kOverjoyed};
    static const Clip clip =
        Keyed({{0, {}}, {0.3f, hail}, {0.55f, nod}, {0.8f, hail}, {1.1f, {.face = mood::kPleased}}});
    return clip;
}

const Clip& Refuse() {
    // Swings 0.2 s apart, then takes 0.5 s to lower the hand.
    static const Clip clip = Keyed({{0, {}},
                                    {0.3f, Objecting(1)},
                                    {0.5f, Objecting(-1)},
                                    {0.7f, Objecting(1)},
                                    {0.9f, Objecting(-1)},
                                    {1.4f, {.face = mood::kCross}}});
    return clip;
}

const Clip& Balk() {
    const Stance peer{.shift = {0, -0.02f, -0.03f}, .chest = {20, 0, 0}, .head = {-6, 0, 0}, .face = mood::kCurious};
    const Stance recoil{.shift = {0, -0.015f, -0.05f},
                        .chest = {-13, 0, 0},
                        .head = {4, 0, 0},
                        .leftHand = {-0.36f, 1, 0.2f},
                        .rightHand = {0.33f, 1.3f, 0.2f},
                        .bag = {-15, 0, 0},
                        .face = mood::kShocked};
    // Leans in and holds for 0.3 s, then jerks back in only 0.2 s, which is what makes it read as
    // a shock. The refusal that follows is slower than in Refuse, at 0.25 s a swing.
    static const Clip clip = Keyed({{0, {}},
                                    {0.5f, peer},
                                    {0.8f, peer},
                                    {1, recoil},
                                    {1.45f, recoil},
                                    {1.75f, Objecting(1)},
                                    {2, Objecting(-1)},
                                    {2.25f, Objecting(1)},
                                    {2.7f, {.face = mood::kCross}}});
    return clip;
}

const Clip& Cheer() {
    const Stance crouch{.shift = {0, -0.11f, -0.03f},
                        .chest = {10, 0, 0},
                        .leftHand = {-0.33f, 1.25f, 0.2f},
                        .rightHand = {0.33f, 1.25f, 0.2f},
                        .face = mood::kOverjoyed};
    // Two jumps. The ArmsUp(0) keys on either side of each peak mark take-off and landing: without
    // them the feet would leave the ground while the body is still rising from the crouch, and
    // touch down only at the bottom of the next one.
    static const Clip clip = Keyed({{0, {}},
                                    {0.25f, crouch},
                                    {0.38f, ArmsUp(0)},
                                    {0.52f, ArmsUp(0.15f)},
                                    {0.66f, ArmsUp(0)},
                                    {0.8f, crouch},
                                    {0.93f, ArmsUp(0)},
                                    {1.07f, ArmsUp(0.15f)},
                                    {1.21f, ArmsUp(0)},
                                    {1.36f, crouch},
                                    {1.75f, {.face = mood::kPleased}}});
    return clip;
}

const Clip& Groan() {
    const Stance fist{
        .chest = {-7, 0, 0}, .head = {-14, 0, 0}, .rightHand = {0.3f, 1.35f, 0.22f}, .face = mood::kCross};
    // Unlike the other clips here, this one lets go of the mood at the end.
    static const Clip clip =
        Keyed({{0, {}}, {0.35f, fist}, {0.55f, fist}, {0.8f, Slumped(0)}, {1.2f, Slumped(0)}, {1.7f, {}}});
    return clip;
}

const Clip& Sulk() {
    const Stance despair{.chest = {-9, 0, 0},
                         .head = {-14, 0, 0},
                         .leftHand = {-0.25f, 1.5f, 0.08f},
                         .rightHand = {0.25f, 1.5f, 0.08f},
                         .face = mood::kShocked};
    // Despair is held for 0.6 s before the body sinks; the head then shakes slowly, about half a
    // second to a side.
    static const Clip clip = Keyed({{0, {}},
                                    {0.4f, despair},
                                    {1, despair},
                                    {1.6f, Slumped(0)},
                                    {2, Slumped(1)},
                                    {2.5f, Slumped(-1)},
                                    {3, Slumped(1)},
                                    {3.6f, {.face = mood::kSad}}});
    return clip;
}

}  // namespace sl::clips
