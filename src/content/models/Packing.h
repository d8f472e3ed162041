#pragma once

#include "game/core/ProductSO.h"

namespace sl {

// The sizes that products, cartons and furniture agree on. The catalog refuses a product that does not fit.

/// The room on every shelf face: width, height and depth.
inline constexpr Vec3 kFaceSize{0.56f, 0.32f, 0.40f};

/// How the slots of a face are laid out. They share its width and depth evenly; layers stand on each other.
struct SlotLayout {
    int columns, layers, rows;
    float yaw = 0;

    int Count() const { return columns * layers * rows; }
};

SlotLayout LayoutOf(AreaType type);

/// In the order of BoxType; also the keys of the cartons in the catalog.
inline constexpr const char* kBoxTypeNames[] = {"Box8x8x8",    "Box15x15x15", "Box20x10x7", "Box20x20x10",
                                                "Box20x20x20", "Box30x20x20", "Box40x26x26"};

/// The room inside a carton: width, height and depth.
Vec3 InnerSizeOf(BoxType type);

}  // namespace sl
