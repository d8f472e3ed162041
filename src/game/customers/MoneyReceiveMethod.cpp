#include "game/customers/MoneyReceiveMethod.h"

#include "game/customers/NPC.h"

namespace sl {

void MoneyReceiveMethod::SendMethod() {
    checkingOut = false;
    npc->onGiveMoney.Raise();
}

}  // namespace sl
