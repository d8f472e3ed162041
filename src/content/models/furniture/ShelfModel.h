#pragma once

#include <array>

#include "content/models/furniture/Joinery.h"

namespace sl {

namespace shelf {
inline constexpr int kSkins = 4;
/// From the middle of one column of faces to the next.
inline constexpr float kBayWidth = 0.59f;
inline constexpr std::array<float, 4> kBoards{0.17f, 0.55f, 0.93f, 1.31f};
/// The middle of a face, and the front of the price rail, along Z.
inline constexpr float kFaceZ = 0.005f;
inline constexpr float kRailZ = 0.235f;

Bounds Extent(int bays);
/// The rear face of the back panel, flat in Z, through which nothing on the boards can be seen.
Bounds Back(int bays);
}  // namespace shelf

/// A wall shelf one or two bays wide.
const DetailedMesh& ShelfMesh(int bays, int skin);

/// The rail at the front of a board whose top is at `y`; the labels hang on it.
void AddPriceRail(Joinery& m, Color color, float halfWidth, float y, float z);
/// How far below a board's top the middle of its rail is.
inline constexpr float kRailDrop = 0.022f;

}  // namespace sl
