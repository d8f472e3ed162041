#pragma once

#include "content/screens/services/Campaigns.h"
#include "engine/scene/GameObject.h"

namespace sl {

inline constexpr float kBannerHeight = 96;

/// Fills the screen, and stops every touch.
void BuildPoster(GameObject& root, const Campaign& campaign);
/// Fills its parent, which is kBannerHeight tall.
void BuildBannerStrip(GameObject& root, const Campaign& campaign);

}  // namespace sl
