#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class NPC;
class SectionSO;

/// The two kinds of customer, in one pack of looks.
struct CustomerPack {
    std::string skinPackID;
    int variantCount = 0;
    Template shopper, machinePlayer;
};

/// Brings customers into the store, holds the game's few global flags, and offers the start-up popups.
class GameManager final : public Component {
public:
    /// Set when the first customer of this launch starts taking products.
    bool firstCustomerInteracted = false;
    /// Every delivery arrives at once.
    bool freeDelivery = false;
    float minSpawnInterval = 5;
    float maxSpawnInterval = 15;
    std::vector<CustomerPack> customerPacks;
    /// Everyone comes from the second of them until `secondSpawnPosSection` is owned.
    std::vector<Ref<Transform>> npcSpawnPoses;
    const SectionSO* secondSpawnPosSection = nullptr;

    /// Those who have not started to walk out, in the order they came.
    std::vector<Ref<NPC>> customers, customersUsingMachine;

    // One attempt each, whatever the hour. Null when the store has no room for one more, or no look is free.
    Ref<NPC> SpawnNpc();
    Ref<NPC> SpawnMachineUsingNPC();
    void RemoveCustomer(NPC& customer);

    /// Blocks every ad but the rewarded ones.
    bool NoAds() const { return noAds; }
    void SetNoAds(bool isNoAds);

private:
    static constexpr float kFirstMachinePlayerDelay = 1;

    void Start() override;
    void Update() override;
    Routine IE_StartUp();
    /// In a look that no shopper wears.
    Ref<NPC> DoSpawnNPC(Template CustomerPack::*kind);

    bool noAds = false;
    /// Seconds until the next of each kind is due.
    float interval = 0, intervalUsingMachine = kFirstMachinePlayerDelay;
    std::set<std::string> spawnedVariantIDs;
};

}  // namespace sl
