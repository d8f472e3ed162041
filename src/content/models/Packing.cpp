/*
 * Two lookup tables that turn the enums of the game's data into measures: how a shelf face is
 * split into slots, and how much room a carton has inside.
 */
#include "content/models/Packing.h"

namespace sl {

// The values are columns, layers and rows, and the names do not follow one order: Grid1x3 is three
// across and one deep, while Grid1x1x3 is one across and three deep.
SlotLayout LayoutOf(AreaType type) {
    switch (type) {
        case AreaType::Grid9: return {3, 1, 3};
        case AreaType::Grid12: return {4, 1, 3};
        case AreaType::Grid8: return {4, 1, 2};
        case AreaType::Grid4:
        case AreaType::Grid2x1x2: return {2, 1, 2};
        case AreaType::Grid12_2: return {6, 1, 2};
        case AreaType::Grid9_45Degree: return {3, 1, 3, 45};
        case AreaType::Grid6: return {3, 1, 2};
        case AreaType::Grid16: return {4, 1, 4};
        case AreaType::Grid1x1x3: return {1, 1, 3};
        case AreaType::Grid1x1x5: return {1, 1, 5};
        case AreaType::Grid2x4:
        case AreaType::Grid2x1x4: return {2, 1, 4};
        case AreaType::Grid3x2x2: return {3, 2, 2};
        case AreaType::Grid1x2x2: return {1, 2, 2};
        case AreaType::Grid1x3: return {3, 1, 1};
        case AreaType::Grid5x3: return {5, 1, 3};
        // Shares the fallback below with values outside the enum. Without a default case,
        // compilers can warn when a new enumerator is left out.
        case AreaType::Grid1x1x1: break;
    }
    return {1, 1, 1};
}

Vec3 InnerSizeOf(BoxType type) {
    switch (type) {
        case BoxType::Box8x8x8: return {0.26f, 0.23f, 0.24f};
        case BoxType::Box15x15x15: return {0.30f, 0.27f, 0.30f};
        case BoxType::Box20x10x7: return {0.42f, 0.17f, 0.27f};
        case BoxType::Box20x20x10: return {0.44f, 0.22f, 0.34f};
        case BoxType::Box20x20x20: return {0.44f, 0.31f, 0.34f};
        case BoxType::Box30x20x20: return {0.54f, 0.28f, 0.33f};
        case BoxType::Box40x26x26: break;
    }
    return {0.56f, 0.34f, 0.40f};
}

}  // namespace sl
