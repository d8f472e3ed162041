#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class DaySumaryPanel;

/// The accounts, on the right of the screen, and the camera that shows the shop on the left.
DaySumaryPanel& BuildDaySummary(GameObject& root);

}  // namespace sl
