#pragma once

#include "content/models/kit/MeshBuilder.h"
#include "engine/render/Material.h"

namespace sl {

/// Metres to one repeat of each texture. Both are pale, and take their colour from the vertices.
inline constexpr float kBrickRepeat = 1.6f;
inline constexpr float kPavingRepeat = 3.2f;
const MaterialPtr& BrickMaterial();
const MaterialPtr& PavingMaterial();

/// One sheet with every neighbour's sign and window, and every poster.
const MaterialPtr& SignsMaterial();

/// One of the other shops in the street.
struct Neighbour {
    Color paint;
    /// 6.4 to 1, and 2.9 to 1.
    UvRect sign, window;
};
/// These two wrap round, so any count will do for `index`.
Neighbour NeighbourArt(int index);
/// 3 wide to 4 high.
UvRect PosterArt(int index);

}  // namespace sl
