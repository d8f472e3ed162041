#pragma once

#include <vector>

#include "engine/render/Material.h"

namespace sl {

/// Metres to one repeat of a floor's texture. A wall's is as high as the wall, and square.
inline constexpr float kFloorRepeat = 2;
inline constexpr Vec2 kBannerSize{5.8f, 1.45f};

// Each list is in the order of the catalog's decorations of that kind.
const std::vector<TexturePtr>& FloorTextures();
const std::vector<TexturePtr>& WallTextures();
/// For the side panels of a checkout table: from the floor to the top, repeating sideways about every 0.9 m.
const std::vector<TexturePtr>& CheckoutTextures();

/// All are dark in the middle, behind the name's white letters.
const std::vector<MaterialPtr>& BannerMaterials();
/// How far above each banner's middle the name belongs, in metres.
const std::vector<float>& BannerNameHeights();

}  // namespace sl
