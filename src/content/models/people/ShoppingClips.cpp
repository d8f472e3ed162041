/*
 * Defines the movements of shopping and paying, on both sides of the counter. Small helpers return
 * a Stance for one moment, and each public function strings such stances together at set times,
 * some with cues that fire on the way. A clip is built on the first call and kept in a static, so
 * callers share one constant copy. Several clips begin in the pose where another ends, and those
 * poses must be changed together.
 */
#include "content/models/people/Moods.h"
#include "content/models/people/PersonClips.h"
#include "game/customers/CustomerCues.h"

namespace sl::clips {
namespace {

constexpr Vec3 kBagHeldOpen{-0.13f, 0.97f, 0.27f};

/// The body with its right hand on a shelf.
Stance AtShelf(Reach height) {
    Stance stance{.chest = {8, -18, 0}, .head = {2, 16, 0}, .leftHand = {-0.25f, 0.88f, 0.17f}, .face = mood::kCurious};
    Vec3 shelf{0.12f, 1.1f, 0.56f};
    if (height == Reach::High) {
        stance.shift = {0, 0.045f, 0.04f};
        stance.chest = {3, -16, 7};
        stance.head = {-20, 14, 0};
        stance.leftSole.x = stance.rightSole.x = 28;
        // The feet rise and move forward along with the tilted soles, to go with standing on the
        // toes.
        for (Vec3* foot : {&stance.leftFoot, &stance.rightFoot}) *foot += Vec3(0, 0.052f, 0.053f);
        shelf = {0.16f, 1.65f, 0.46f};
    } else if (height == Reach::Low) {
        stance.shift = {0, -0.3f, -0.17f};
        stance.hips.x = 22;
        stance.chest = {16, -14, 0};
        stance.head = {-14, 12, 0};
        stance.leftHand = stance.Reaching({-0.3f, 0.62f, 0.25f});
        shelf = {0.12f, 0.5f, 0.52f};
    }
    // Comes last, so that Reaching is asked of the finished stance, with the body already shifted
    // and turned.
    stance.rightHand = stance.Reaching(shelf);
    return stance;
}

/// The right hand over the bag. Someone at a low shelf stays down.
Stance AtBag(Reach height) {
    Stance stance{
        .chest = {5, -8, 0}, .head = {20, -10, 0}, .leftHand = kBagHeldOpen, .rightHand = {0.01f, 1.02f, 0.3f}};
    if (height != Reach::Low) return stance;
    // A little less deep than at the shelf, 0.24 against 0.3, so the body bobs between the two
    // without standing up.
    stance.shift = {0, -0.24f, -0.14f};
    stance.hips.x = 16;
    stance.head.x = 8;
    return stance;
}

// The first take starts from the neutral stance and pauses to look at the item. A repeat starts
// and ends over the bag, where the first one also ends, so takes from the same height can follow
// one another without a jump.
Clip Taking(Reach height, bool repeat) {
    const Stance shelf = AtShelf(height), bag = AtBag(height);
    // Copied from the bag stance so that someone at a low shelf looks at the item while still
    // crouched.
    Stance inspect = bag;
    inspect.chest = {0, 0, 0};
    inspect.head = {8, 8, -6};
    inspect.rightHand = {0.17f, 1.17f, 0.33f};
    inspect.face = mood::kPleased;
    if (repeat) {
        // Both cues fall while the hand is still: 0.48 within the hold from 0.45 to 0.6, and 1.08
        // within that from 1.05 to 1.15. Keep them there when changing the times.
        return Keyed({{0, bag}, {0.45f, shelf}, {0.6f, shelf}, {1.05f, bag}, {1.15f, bag}},
                     {{0.48f, cue::kCollect}, {1.08f, cue::kPutInBag}});
    }
    return Keyed({{0, {}}, {0.7f, shelf}, {0.88f, shelf}, {1.3f, inspect}, {1.5f, inspect}, {1.85f, bag}, {1.95f, bag}},
                 {{0.74f, cue::kCollect}, {1.88f, cue::kPutInBag}});
}

/// Leans over the counter to put the right hand at a point above it.
Stance OverCounter(Vec3 point, Expression expression = {}) {
    Stance stance{
        .shift = {0, -0.012f, 0.02f}, .chest = {14, point.x * 40 - 16, 0}, .head = {6, 10, 0}, .face = expression};
    stance.rightHand = stance.Reaching(point);
    return stance;
}

// `bob` runs from -1 to 1, and 0 is the pose that TakeOutWallet ends in.
Stance Offering(float bob) {
    return {.chest = {4, -12, 0},
            .head = {-2, 12, -4 + 2 * bob},
            .rightHand = {0.33f, 1.2f + 0.008f * bob, 0.41f},
            .face = mood::kPleased};
}

}  // namespace

const Clip& Take(Reach height, bool repeat) {
    // The rows are indexed by Reach's value and must follow its order; the second index is
    // `repeat`, with false first.
    static const Clip takes[][2] = {{Taking(Reach::Low, false), Taking(Reach::Low, true)},
                                    {Taking(Reach::Middle, false), Taking(Reach::Middle, true)},
                                    {Taking(Reach::High, false), Taking(Reach::High, true)}};
    return takes[int(height)][repeat];
}

const Clip& Search() {
    // `turn` picks the side to look to, and switching `up` between 0 and 0.05 makes the hand
    // scratch.
    const auto scratch = [](float turn, float up) {
        return Stance{.chest = {0, turn * 14, 0},
                      .head = {0, turn * 22, -7},
                      .rightHand = {0.27f, 1.55f + up, 0.02f},
                      .face = mood::kPuzzled};
    };
    const Stance shrug{.chest = {-4, 0, 0},
                       .head = {0, 0, 10},
                       .leftHand = {-0.44f, 1.06f, 0.18f},
                       .rightHand = {0.44f, 1.06f, 0.18f},
                       .face = mood::kPuzzled};
    static const Clip clip = Keyed({{0, {}},
                                    {0.5f, scratch(-1, 0)},
                                    {0.7f, scratch(-1, 0.05f)},
                                    {0.9f, scratch(-1, 0)},
                                    {1.4f, scratch(1, 0.05f)},
                                    {1.6f, scratch(1, 0)},
                                    {1.8f, scratch(1, 0.05f)},
                                    {2.3f, shrug},
                                    {2.7f, shrug},
                                    {3.1f, {}}});
    return clip;
}

const Clip& LayOut() {
    const Stance fetch{
        .chest = {6, -10, 0}, .head = {16, -8, 0}, .leftHand = kBagHeldOpen, .rightHand = {0.03f, 1.02f, 0.24f}};
    // Two trips from the bag to the counter, the second item landing 0.2 further along x than the
    // first.
    static const Clip clip = Keyed({{0, {}},
                                    {0.25f, fetch},
                                    {0.55f, OverCounter({0.05f, 1.1f, 0.52f})},
                                    {0.85f, fetch},
                                    {1.15f, OverCounter({0.25f, 1.1f, 0.52f})},
                                    {1.7f, {}}});
    return clip;
}

const Clip& TakeOutWallet() {
    const Stance pocket{.chest = {3, 10, -3}, .head = {16, 22, 0}, .rightHand = {0.25f, 0.88f, -0.02f}};
    static const Clip clip = Keyed({{0, {}}, {0.2f, pocket}, {0.65f, Offering(0)}});
    return clip;
}

const Clip& HoldOut() {
    // The sine is zero at the start of the cycle, which picks up from TakeOutWallet, and again at
    // its end, which hides the seam.
    static const Clip clip = Looped(Bake(2.5f, [](float phase) { return Offering(std::sin(phase * 2 * kPi)); }));
    return clip;
}

const Clip& GrabChange() {
    const Stance grab = OverCounter({0.12f, 1.06f, 0.55f}, mood::kPleased);
    const Stance pocket{.head = {8, 0, -5}, .rightHand = {0.24f, 0.88f, 0.04f}, .face = mood::kPleased};
    static const Clip clip =
        Keyed({{0, {}}, {0.4f, grab}, {0.52f, grab}, {0.9f, pocket}, {1.1f, {}}}, {{0.48f, cue::kGrabCash}});
    return clip;
}

const Clip& Scan() {
    const auto sweep = [](float x) {
        Stance stance{.chest = {9, x * 30, 0}, .head = {12, 0, 0}};
        // The hands stay 0.28 apart while `x` carries both across.
        stance.leftHand = stance.Reaching({x - 0.14f, 1.08f, 0.38f});
        stance.rightHand = stance.Reaching({x + 0.14f, 1.08f, 0.38f});
        return stance;
    };
    // The first and last keys are the same stance, so the loop closes without a jump.
    static const Clip clip = Looped(Keyed({{0, sweep(0.1f)}, {0.2f, sweep(-0.1f)}, {0.4f, sweep(0.1f)}}));
    return clip;
}

const Clip& TakePayment() {
    const Stance take = OverCounter({0.1f, 1.2f, 0.58f}, mood::kPleased), till = OverCounter({0.25f, 1.03f, 0.32f});
    static const Clip clip =
        Keyed({{0, {}}, {0.4f, take}, {0.55f, take}, {1, till}, {1.25f, till}, {1.6f, take}, {2.2f, {}}});
    return clip;
}

}  // namespace sl::clips
