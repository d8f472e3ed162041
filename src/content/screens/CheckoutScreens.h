#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class CashierTab;
class TillScreen;

/// Makes `object` a till's display of `metres`, read from its +Z.
TillScreen& BuildTillScreen(GameObject& object, Vec2 metres);
/// The cash board and the card board, both hidden.
CashierTab& BuildCashierTab(GameObject& slot);

}  // namespace sl
