/*
 * Faces that clips give to Stance::face. Each names just the fields that differ from Expression's
 * defaults, in the order in which Expression declares them, as designated initializers require.
 */
#pragma once

#include "content/models/people/Stance.h"

namespace sl::mood {

inline constexpr Expression kCurious{.smile = 0.45f, .brows = 0.7f};
inline constexpr Expression kBored{.smile = 0.25f, .eyesOpen = 0.65f, .brows = -0.2f};
inline constexpr Expression kPleased{.smile = 1.25f, .eyesOpen = 0.85f, .brows = 0.6f};
inline constexpr Expression kOverjoyed{.smile = 1.7f, .eyesOpen = 0.35f, .brows = 1};
inline constexpr Expression kPuzzled{.smile = 0, .frown = 0.5f, .brows = 0.6f, .worry = 0.7f};
// `worry` has a sign: -1 here, against 1 for kSad, where the mouth frowns as well.
inline constexpr Expression kCross{.smile = 0, .frown = 1, .eyesOpen = 0.75f, .brows = -0.7f, .worry = -1};
inline constexpr Expression kSad{.smile = 0, .frown = 1.2f, .eyesOpen = 0.6f, .worry = 1};
inline constexpr Expression kShocked{.smile = 0, .gasp = 1, .eyesOpen = 1.25f, .brows = 1, .worry = 0.8f};
inline constexpr Expression kYawning{.smile = 0, .gasp = 1.2f, .eyesOpen = 0.12f, .brows = 0.8f, .worry = 0.4f};
inline constexpr Expression kPuffing{.smile = 0, .gasp = 0.35f, .eyesOpen = 0.5f};

}  // namespace sl::mood
