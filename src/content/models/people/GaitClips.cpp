/*
 * Makes the looping clips of a person walking, fleeing, standing and trembling, and the blink. A
 * pose function turns a phase from 0 to 1 into a Stance, and Bake and Looped make a clip of it on
 * the first call. Walking and Fleeing take their feet from Stepping, which runs both through
 * StepFoot half a cycle apart, then add the body on top. The waves run a whole number of times per
 * phase, so that the end of a loop meets its beginning; a new one must do the same.
 */
#include "content/models/people/Moods.h"
#include "content/models/people/PersonClips.h"

namespace sl::clips {
namespace {

// Takes whole turns, not radians: 0.25 gives 1.
float Sine(float turns) {
    return std::sin(turns * 2 * kPi);
}

float Cosine(float turns) {
    return Sine(turns + 0.25f);
}

struct Gait {
    // How far the ground passes in one cycle, which is a step of each foot.
    float stride;
    /// The share of a stride for which a foot is down.
    float planted;
    // The height added at the top of the swing.
    float lift;
    /// The sole's pitch as it lands and as it leaves.
    float landing, leaving;
    /// How far behind the hips the middle of a footfall lies.
    float trail;
};

/// A planted foot moves back exactly as fast as the ground, and rolls over its heel and its toe.
void PlantFoot(const Gait& gait, float share, Vec3& ankle, Vec3& sole) {
    // The landing pitch is gone by a quarter of the footfall, and the leaving pitch builds up over
    // its second half.
    sole.x = gait.landing * (1 - glm::smoothstep(0.f, 0.25f, share)) +
             gait.leaving * ease::InQuad(InverseLerp(0.5f, 1, share));
    // The point that stays on the ground while the foot pitches: the toe if the pitch is positive,
    // otherwise the heel.
    const Vec3 contact = kForward * (sole.x > 0 ? rig::kToe : -rig::kHeel);
    // For kWalk this runs from 0.317 down to -0.417: 0.734 in 0.54 of a cycle, which is 1.36 to a
    // whole one, the stride.
    const float along = (0.5f - share) * gait.planted * gait.stride - gait.trail;
    // Turns the ankle about the contact point. With a flat sole the contact cancels out, leaving
    // the ankle at its rest height. Only the incoming X is kept.
    ankle = Vec3(ankle.x, 0, along) + contact + Euler(sole.x, 0, 0) * (kUp * rig::kAnkle.y - contact);
}

void StepFoot(const Gait& gait, float phase, Vec3& ankle, Vec3& sole) {
    phase = glm::fract(phase);
    if (phase <= gait.planted) return PlantFoot(gait, phase / gait.planted, ankle, sole);
    Vec3 from = ankle, to = ankle;
    // The swing starts and ends exactly where PlantFoot leaves off and takes over, so the foot
    // doesn't jump. The sole that these calls write is replaced below.
    PlantFoot(gait, 1, from, sole);
    PlantFoot(gait, 0, to, sole);
    const float t = InverseLerp(gait.planted, 1, phase), eased = ease::InOutSine(t);
    // The power brings the top of the swing forward, to t of about 0.42; the lift is 0 at both
    // ends.
    ankle = Lerp(from, to, eased) + kUp * gait.lift * std::sin(kPi * std::pow(t, 0.8f));
    sole.x = Lerp(gait.leaving, gait.landing, eased);
}

/// The right foot lands at phase 0.
Stance Stepping(const Gait& gait, float phase) {
    Stance stance{.leftFoot = rig::OnSide(rig::kAnkle, -1), .rightFoot = rig::kAnkle};
    StepFoot(gait, phase, stance.rightFoot, stance.rightSole);
    StepFoot(gait, phase + 0.5f, stance.leftFoot, stance.leftSole);
    return stance;
}

// More than half planted: both feet are down for 0.04 of a cycle after each landing.
constexpr Gait kWalk{.stride = 1.36f, .planted = 0.54f, .lift = 0.05f, .landing = -22, .leaving = 48, .trail = 0.05f};
// Less than half planted: both feet are in the air from phase 0.3 to 0.5 and from 0.8 to 1.
constexpr Gait kRun{.stride = 2.3f, .planted = 0.3f, .lift = 0.24f, .landing = -10, .leaving = 55, .trail = 0.08f};

Stance Walking(float phase) {
    Stance stance = Stepping(kWalk, phase);
    // `swing` peaks as the right foot lands, and sends the right hand back and the left one
    // forward. `bounce` runs twice a cycle, putting the hips lowest just after each landing.
    const float swing = Cosine(phase - 0.03f), bounce = Cosine(2 * phase - 0.04f);
    stance.shift = {0.014f * Sine(phase), -0.032f - 0.024f * bounce, 0};
    stance.hips = {0, -7 * swing, 2 * Sine(phase)};
    stance.chest = {3, 13 * swing, -3.5f * Sine(phase)};
    stance.head = {-3 + 1.5f * Cosine(2 * phase - 0.2f), -5 * swing, 2.5f * Sine(phase - 0.1f)};
    stance.rightHand = {0.29f, 0.825f + 0.045f * swing * swing - 0.03f * swing, 0.04f - 0.2f * swing};
    stance.rightWrist.x = 12 * Cosine(phase - 0.15f);
    // The bag's weight steadies the left arm.
    stance.leftHand = {-0.32f, 0.805f + 0.015f * swing * swing + 0.008f * swing, 0.02f + 0.1f * swing};
    stance.bag.x = -11 * Cosine(phase - 0.18f);
    return stance;
}

Stance Fleeing(float phase) {
    Stance stance = Stepping(kRun, phase);
    const float swing = Cosine(phase), flail = Sine(phase);
    // Lowest at phase 0.15 and 0.65, the middle of each footfall.
    stance.shift.y = -0.045f - 0.04f * Cosine(2 * phase - 0.3f);
    stance.hips = {6, -8 * swing, 0};
    stance.chest = {2, 12 * swing, 4 * flail};
    stance.head = {-12, -4 * swing, -5 * flail};
    stance.leftHand = {-0.42f + 0.07f * flail, 1.58f + 0.05f * swing, 0.1f + 0.1f * swing};
    stance.rightHand = {0.42f + 0.07f * flail, 1.58f - 0.05f * swing, 0.1f - 0.1f * swing};
    stance.bag = {35 + 15 * flail, 0, -20};
    stance.face = mood::kShocked;
    return stance;
}

Stance Breathing(float phase) {
    // Two breaths to one sway from side to side.
    const float breath = Sine(2 * phase), sway = Sine(phase);
    Stance stance{.shift = {0.014f * sway, -0.01f + 0.003f * breath, 0},
                  .hips = {0, 0, 1.2f * sway},
                  .chest = {-1.2f * breath, 0, -0.6f * sway},
                  .head = {breath, 5 * Sine(phase + 0.2f), -1.5f * sway},
                  .bag = {2 * sway, 0, 0}};
    stance.rightHand.z += 0.012f * breath;
    return stance;
}

Stance Trembling(float phase) {
    // Sixteen shivers to one slow look to either side.
    const float shiver = Sine(16 * phase);
    return {.shift = {0.007f * shiver, -0.09f, -0.04f},
            .hips = {8, 0, 0},
            .chest = {5, 9 * Sine(phase), 1.2f * shiver},
            .head = {-8, 14 * Sine(phase), 0},
            .leftHand = {-0.18f, 1.33f, 0.15f},
            .rightHand = {0.18f, 1.33f, 0.15f},
            .leftSole = {0, 12, 0},
            .rightSole = {0, -12, 0},
            .bag = {0, 0, 3 * shiver},
            .face = mood::kShocked};
}

}  // namespace

const Clip& Idle() {
    static const Clip clip = Looped(Bake(6, Breathing));
    return clip;
}

const Clip& Walk() {
    // The stride must be the one that Stepping used, or the feet would slide over the ground.
    static const Clip clip = Looped(Bake(0.85f, Walking), kWalk.stride);
    return clip;
}

const Clip& Run() {
    static const Clip clip = Looped(Bake(0.55f, Fleeing), kRun.stride);
    return clip;
}

const Clip& Terrified() {
    static const Clip clip = Looped(Bake(2.4f, Trembling));
    return clip;
}

const Clip& Blink() {
    static const Clip clip = [] {
        Clip blinking{.length = 9, .loops = true};
        // Tracks are indexed by joint; those before Eyes stay without keys.
        blinking.tracks.resize(rig::Eyes + 1);
        // The pair at 5.5 and 5.85 is a double blink. Each blink takes 0.18, so the keys stay in
        // rising order and end before 9.
        for (float time : {2.f, 5.5f, 5.85f, 8.5f}) {
            auto& keys = blinking.tracks[rig::Eyes];
            keys.insert(keys.end(), {{time, {}}, {time + 0.07f, {.scale = {1, 0.1f, 1}}}, {time + 0.18f, {}}});
        }
        return blinking;
    }();
    return clip;
}

}  // namespace sl::clips
