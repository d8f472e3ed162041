/*
 * Holds shared paints as compile-time constants, so that pieces modelled in different places match
 * by using the same name.
 */
#pragma once

#include "engine/core/Color.h"

/// The paints that the shop and its street share.
namespace sl::palette {

inline constexpr Color kBrand = Color::Hex(0x12877A);
inline constexpr Color kDeepBrand = Color::Hex(0x0E5F58);
inline constexpr Color kAmber = Color::Hex(0xFFB020);
inline constexpr Color kCream = Color::Hex(0xFFF8EC);
inline constexpr Color kInk = Color::Hex(0x1D2B3A);
inline constexpr Color kIron = Color::Hex(0x2F4150);
inline constexpr Color kSteel = Color::Hex(0xB9C3CB);
inline constexpr Color kStone = Color::Hex(0xD9D1C3);
inline constexpr Color kWood = Color::Hex(0xC48A52);
inline constexpr Color kLeaf = Color::Hex(0x62B04E);
inline constexpr Color kLamplight = Color::Hex(0xFFE6A8);
// The only paint here with an alpha, 0.14, so that what lies behind it stays visible.
inline constexpr Color kGlass = Color::Hex(0xCDEBF5, 0.14f);

}  // namespace sl::palette
