#pragma once

#include "content/models/kit/MeshBuilder.h"

namespace sl {

enum class PackageShape { Box, Can, Jar, Bottle, Bag, Tub, Carton };

/// Where things are in the first cell of the label atlas. A renderer's uvOffset moves them to another product's cell.
namespace label {
inline constexpr int kCellsAcross = 8;
inline constexpr int kCellPixels = 256;
inline constexpr float kPixel = 1.f / (kCellsAcross * kCellPixels);
inline constexpr UvRect kFront{{4 * kPixel, 4 * kPixel}, {164 * kPixel, 252 * kPixel}};
/// A square with the product's picture alone.
inline constexpr UvRect kPicture{{172 * kPixel, 4 * kPixel}, {252 * kPixel, 84 * kPixel}};
// Patches of one colour.
inline constexpr Vec2 kBase{212 * kPixel, 116 * kPixel};
inline constexpr Vec2 kAccent{212 * kPixel, 172 * kPixel};
inline constexpr Vec2 kPlain{212 * kPixel, 228 * kPixel};
}  // namespace label

/// A package that fills the unit cube about the origin, its label towards +Z. All products of a shape share it, each
/// scaled to its own size.
struct PackageModel {
    /// Only the round ones have a distant form: fewer sides, where they show no more than a few pixels across.
    MeshPtr near, far, distant;
    /// How much of the package's height the label covers.
    float labelHeight = 1;
};

const PackageModel& ModelOf(PackageShape shape);

}  // namespace sl
