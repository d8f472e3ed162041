/*
 * Stages a slot machine with a customer, and adds a rule about the machines that customers may
 * use. The staging builds on the "stage stocked" command, and the rule runs with every "check".
 */
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/customers/SlotMachineCustomer.h"
#include "game/world/StoreProperties.h"
#include "playtest/Playtest.h"
#include "playtest/Stocking.h"

namespace sl {
namespace {

constexpr layout::Spot kMachineSpot{{2.55f, 0, 8}, 270};
constexpr float kFloat = 300;

/// The stocked shop, with a funded machine and a customer on the way to it.
void StageSlots(Playtest& test, Arguments&, Json&) {
    test.Run("stage stocked");
    // The cast throws if the furniture is not a slot machine.
    auto& machine = dynamic_cast<SlotMachineCustomer&>(StandFurniture("SlotMachine", kMachineSpot));
    // The cheat runs before the deposit and names the same amount.
    test.Run(fmt::format("cheat cash {}", kFloat));
    machine.OnPlayerDeposit(kFloat);
    Refs().gameManager->SpawnMachineUsingNPC();
    test.Frames();
}

void CheckMachines() {
    const StoreProperties& store = *Refs().storeProperties;
    for (const Ref<CustomerInteractableMachine>& machine : store.GetInteractableMachines()) {
        // The null test comes first because the others read through the reference.
        if (!machine || !machine->isStationary || machine->store != &store) {
            FailCommand("a machine is offered to customers although it does not stand in the store");
        }
    }
}

const Command kStageSlots{"stage slots", "", StageSlots};
const Invariant kMachinesStand{CheckMachines};

}  // namespace
}  // namespace sl
