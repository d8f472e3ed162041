#include "game/progression/Objective.h"

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/world/StoreProperties.h"

namespace sl {

void Objective::OnCompleteObjective() {
    if (!listener) return;
    Stop();
    objectiveComplete.Raise();
    if (energyReward > 0) Refs().storeDatabase->AddEnergy(energyReward, "ObjectiveReward");
}

void Objective::OnEveryPayment(const std::function<void()>& paid) {
    for (const Ref<StoreProperties>& store : Refs().storeDatabase->allStores) {
        const auto listen = [this, store, paid] {
            for (const Ref<CashierTable>& table : store->cashierTables) {
                table->paymentSuccess.Unsubscribe(Listener());
                table->paymentSuccess.Subscribe(Listener(), paid);
            }
        };
        store->cashierTableUpdate.Subscribe(Listener(), listen);
        listen();
    }
}

}  // namespace sl
