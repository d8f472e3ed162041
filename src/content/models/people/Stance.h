#pragma once

#include <functional>
#include <vector>

#include "content/models/people/Rig.h"

namespace sl {

/// An expression. The three mouths are shown to the degree given.
struct Expression {
    float smile = 0.8f;
    float frown = 0;
    float gasp = 0;
    float eyesOpen = 1;
    /// From -1 (lowered) to 1 (raised).
    float brows = 0;
    /// From -1 (cross) to 1 (worried).
    float worry = 0;
};

/// A whole body as an animator would pose it: by where the hands and feet are. Elbows and knees follow.
/// Angles are Euler degrees. It holds nothing but floats, so that any two can be blended.
struct Stance {
    /// Moves the hips from where they stand.
    Vec3 shift{0, -0.008f, 0};
    Vec3 hips;
    Vec3 chest;
    Vec3 head;
    /// The wrists, where they would be if the chest were at rest.
    Vec3 leftHand{-0.3f, 0.795f, 0.03f};
    Vec3 rightHand{0.29f, 0.795f, 0.03f};
    Vec3 rightWrist;
    /// The ankles, over the ground.
    Vec3 leftFoot{-0.105f, rig::kAnkle.y, 0};
    Vec3 rightFoot{0.105f, rig::kAnkle.y, 0};
    Vec3 leftSole{0, -7, 0};
    Vec3 rightSole{0, 7, 0};
    /// The bag hangs straight down unless it is swung.
    Vec3 bag;
    float cigarette = 0;
    Expression face;

    /// The value for a hand that puts it at `point` over the ground, however the body leans.
    Vec3 Reaching(Vec3 point) const;
};

struct StanceKey {
    float time;
    Stance stance;
};

/// Samples a movement given as a function of its progress, from 0 to 1.
Clip Bake(float seconds, const std::function<Stance(float)>& stanceAt);
/// Flows through the keys, easing only where a value turns round or rests.
Clip Keyed(const std::vector<StanceKey>& keys, std::vector<ClipEvent> events = {});
/// With a `stride`, the loop keeps pace with the ground.
Clip Looped(Clip clip, float stride = 0);

}  // namespace sl
