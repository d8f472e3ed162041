/*
 * Decides when customers enter and which look they wear. Update counts down one timer for each
 * kind of customer and calls the matching spawn method, which checks for room and leaves the
 * choice of look to DoSpawnNPC. A successful spawn adds to the customer list and draws a new wait.
 * `spawnedVariantIDs` holds the looks taken by shoppers, and RemoveCustomer gives a look back.
 */
#include "engine/scene/Scene.h"
#include "game/core/DaynightManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/NPC.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr size_t kShoppersPerTable = 14;
constexpr size_t kMostMachinePlayers = 9;
constexpr size_t kDefaultSpawnPos = 1;

}  // namespace

void GameManager::Update() {
    const Ref<StoreProperties> store = Refs().storeDatabase->GetCurrentStore();
    if (!store || !store->isOpened) {
        // While the store is closed the timers are held at their starting values, so a shopper is
        // due on the first open frame and a machine player about a second later.
        interval = 0;
        intervalUsingMachine = kFirstMachinePlayerDelay;
        return;
    }
    interval -= Time::Delta();
    intervalUsingMachine -= Time::Delta();
    // The timers have already run down by this point, so a wait that ends at night leads to an
    // attempt as soon as night is over.
    if (Refs().daynightManager->IsNight()) return;
    // A failed attempt leaves the timer at or below zero and is repeated on the next frame.
    if (interval <= 0) SpawnNpc();
    if (intervalUsingMachine <= 0) SpawnMachineUsingNPC();
}

Ref<NPC> GameManager::SpawnNpc() {
    const StoreProperties& store = *Refs().storeDatabase->GetCurrentStore();
    // The limit grows with the checkouts: two tables allow 28 shoppers, and with no table the
    // limit is 0, so nobody comes.
    if (store.GetDisplayedItems().empty() || customers.size() >= kShoppersPerTable * store.cashierTables.size())
        return {};
    const Ref<NPC> customer = DoSpawnNPC(&CustomerPack::shopper);
    if (!customer) return {};
    const CustomerSkin& skin = *customer->GetSkin();
    spawnedVariantIDs.insert(VariantID(skin.skinPackID, skin.GetActiveVariant()));
    customers.push_back(customer);
    interval = Random().Range(minSpawnInterval, maxSpawnInterval);
    return customer;
}

Ref<NPC> GameManager::SpawnMachineUsingNPC() {
    const size_t machines = Refs().storeDatabase->GetCurrentStore()->GetInteractableMachines().size();
    // With 4 machines the limit is 4 players; with 12 it stays at 9.
    if (customersUsingMachine.size() >= std::min(machines, kMostMachinePlayers)) return {};
    const Ref<NPC> customer = DoSpawnNPC(&CustomerPack::machinePlayer);
    if (!customer) return {};
    customersUsingMachine.push_back(customer);
    intervalUsingMachine = Random().Range(minSpawnInterval, maxSpawnInterval);
    return customer;
}

Ref<NPC> GameManager::DoSpawnNPC(Template CustomerPack::*kind) {
    // Starts at minus the looks taken and adds up the variants of all packs. Packs of 3 and 2
    // variants with one look taken give -1 + 3 + 2 = 4.
    int freeLooks = -int(spawnedVariantIDs.size());
    for (const CustomerPack& pack : customerPacks) freeLooks += pack.variantCount;
    if (freeLooks == 0) return {};

    const StoreDatabase& database = *Refs().storeDatabase;
    const Transform& spawnPos =
        *(database.Owns(secondSpawnPosSection) ? Random().Pick(npcSpawnPoses) : npcSpawnPoses.at(kDefaultSpawnPos));
    int toSkip = Random().Range(0, freeLooks);
    for (const CustomerPack& pack : customerPacks) {
        for (int variant = 0; variant < pack.variantCount; ++variant) {
            // The order of the two tests matters: a taken look is passed over without using up a
            // skip. With `toSkip` at 2, two free looks are passed and the third is worn.
            if (spawnedVariantIDs.contains(VariantID(pack.skinPackID, variant)) || toSkip-- > 0) continue;
            const Ref<NPC> customer = Spawn(pack.*kind, spawnPos.Position(), spawnPos.Rotation())->Get<NPC>();
            customer->store = database.GetCurrentStore();
            customer->SetupSkin(variant);
            return customer;
        }
    }
    return {};
}

void GameManager::RemoveCustomer(NPC& customer) {
    // A walk out that starts over must not free a look that someone else has put on since.
    if (std::erase(customers, &customer) + std::erase(customersUsingMachine, &customer) == 0) return;
    const CustomerSkin& skin = *customer.GetSkin();
    spawnedVariantIDs.erase(VariantID(skin.skinPackID, skin.GetActiveVariant()));
}

}  // namespace sl
