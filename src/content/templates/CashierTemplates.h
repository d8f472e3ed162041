#pragma once

#include "game/core/SceneReferences.h"

namespace sl {

class CashierNPC;
class CashierTable;

/// Makes `object` the cashier of `table`, not yet hired.
CashierNPC& BuildCashier(GameObject& object, CashierTable& table);
/// The two people outside the main store who are looking for work.
void BuildCashierHiring(GameObject& root, SceneReferences& refs);

}  // namespace sl
