#pragma once

#include "engine/text/TextStyle.h"

namespace sl::theme {

inline constexpr Color kInk = Color::Hex(0x1D2B3A);
inline constexpr Color kPaper = Color::Hex(0xFFF8EC);
inline constexpr Color kCard = Color::Hex(0xFFFFFF);
inline constexpr Color kBrand = Color::Hex(0x107A6E);
inline constexpr Color kAction = Color::Hex(0xFFB020);
inline constexpr Color kEnergy = Color::Hex(0x3D8BFD);
inline constexpr Color kDanger = Color::Hex(0xE5484D);
/// A button that should not draw the eye.
inline constexpr Color kSlate = Color::Hex(0x4A5F76);
inline constexpr Color kPlate = kInk.WithAlpha(0.85f);
/// Tracks and wells on paper.
inline constexpr Color kSand = Color::Hex(0xEADFCB);
inline constexpr Color kScrim = Color::Hex(0x0E1823, 0.62f);

// Text that reads on paper.
inline constexpr Color kMuted = Color::Hex(0x5A6878);
inline constexpr Color kBrandText = Color::Hex(0x0C7065);
inline constexpr Color kDangerText = Color::Hex(0xC22B31);
// Text that reads on a plate.
inline constexpr Color kMist = Color::Hex(0xD6E0EA);
inline constexpr Color kGreen = Color::Hex(0x6BE58F);
inline constexpr Color kRed = Color::Hex(0xFF9A96);
inline constexpr Color kCyan = Color::Hex(0x6FDCFF);
inline constexpr Color kGold = Color::Hex(0xFFD25E);

inline constexpr float kCorner = 24;
inline constexpr float kGap = 16;
inline constexpr float kMargin = 24;
inline constexpr float kControlSize = 96;
/// For the controls that are used while walking.
inline constexpr float kWalkingControlSize = 128;

// Ink, for paper and cards.
inline constexpr TextStyle kTitle{.size = 56, .minSize = 36, .weight = Weight::Black, .color = kInk};
inline constexpr TextStyle kHeading{.size = 40, .weight = Weight::Black, .color = kInk};
inline constexpr TextStyle kLabel{.size = 34, .color = kInk};
inline constexpr TextStyle kBody{.size = 34, .weight = Weight::Medium, .color = kInk, .wraps = true};
inline constexpr TextStyle kCaption{.size = 28, .weight = Weight::Medium, .color = kMuted};
// White, for plates.
inline constexpr TextStyle kPlateTitle = kTitle.Colored(kWhite);
inline constexpr TextStyle kPlateHeading = kHeading.Colored(kWhite);
inline constexpr TextStyle kPlateLabel = kLabel.Colored(kWhite);
inline constexpr TextStyle kPlateBody = kBody.Colored(kWhite);
inline constexpr TextStyle kPlateCaption = kCaption.Colored(kMist);
/// Reads over the bare world.
inline constexpr TextStyle kOutlined = kPlateHeading.Outlined(4, kInk).Shadowed(3, kInk.WithAlpha(0.6f));

/// Ink or white, whichever reads better on `background`.
constexpr Color TextOn(Color background) {
    return 0.3f * background.r + 0.59f * background.g + 0.11f * background.b > 0.6f ? kInk : kWhite;
}

}  // namespace sl::theme
