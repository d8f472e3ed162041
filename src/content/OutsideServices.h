#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// Ads and their consent gate, attribution, the launch counter, the exit reports, and the screens of all these.
void BuildOutsideServices(GameObject& root);

}  // namespace sl
