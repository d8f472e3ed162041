/*
 * Watches customers during a playtest and fails the command when one stops getting anywhere or a
 * queue disagrees with its members. The watcher refreshes the sightings kept in the scene's
 * CustomerProgress, and one invariant judges only their age, so its verdict is as fresh as the
 * last look. The other invariant keeps nothing and compares the live queues with the list of
 * customers directly.
 */
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierTable.h"
#include "game/customers/states/BasicStates.h"
#include "game/customers/states/CheckoutStates.h"
#include "game/world/StoreProperties.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

constexpr double kStuckSeconds = 60;
constexpr float kProgressMetres = 1;
constexpr int kFramesPerLook = 30;

/// Waiting for the player, for the queue or for the end of a fire is not being stuck.
bool IsWaiting(const NPC& npc) {
    const Ref<NPCStateBase> state = npc.GetCurrentState();
    // Idling excuses a customer only while something in the store burns. Without a fire its clock
    // runs on, even if it holds a place in a queue.
    if (state == npc.idleState) return !npc.store->burning.empty();
    return npc.queueIndex != NPC::kNotQueued && !state.As<NPCMove>();
}

/// Where and when each customer, leaving or not, last got anywhere.
class CustomerProgress final : public System {
public:
    struct Sighting {
        Ref<NPC> npc;
        Vec3 position;
        double time;
    };
    std::vector<Sighting> sightings;

    void Look() {
        // Must come first, because the loop below dereferences what remains. A customer who is
        // merely off both lists stays, so one on the way out is still watched.
        std::erase_if(sightings, [](const Sighting& seen) { return !seen.npc; });
        for (Ref<NPC> npc : Refs().gameManager->customers) Follow(npc);
        for (Ref<NPC> npc : Refs().gameManager->customersUsingMachine) Follow(npc);
        for (Sighting& seen : sightings) {
            const Vec3 position = seen.npc->transform->Position();
            // The distance is from the last recorded spot, not from the last look: steady steps of
            // 0.4 m pass the metre at the third look, while pacing to and fro within it never
            // resets the clock.
            if (IsWaiting(*seen.npc) || glm::distance(position, seen.position) > kProgressMetres) {
                seen = {seen.npc, position, Time::Now()};
            }
        }
    }

private:
    void Follow(Ref<NPC> npc) {
        if (std::ranges::any_of(sightings, [&](const Sighting& seen) { return seen.npc == npc; })) return;
        sightings.push_back({npc, npc->transform->Position(), Time::Now()});
    }
};

const Watcher kFollowCustomers{[] {
    if (Time::Frame() % kFramesPerLook == 0) Scene::Get<CustomerProgress>().Look();
}};

const Invariant kNobodyIsStuck{[] {
    for (const auto& [npc, position, time] : Scene::Get<CustomerProgress>().sightings) {
        if (npc && Time::Now() - time > kStuckSeconds) {
            FailCommand(fmt::format("a customer has been stuck at {:.1f} {:.1f} for a minute", position.x, position.z));
        }
    }
}};

const Invariant kQueuesHoldLiveCustomers{[] {
    const auto& shoppers = Refs().gameManager->customers;
    for (Ref<NPC> npc : shoppers) {
        if (!npc) FailCommand("the list of customers holds one that is gone");
    }
    Scene::Current().Root().ForEach<CashierTable>([&](const CashierTable& table) {
        int place = 0;
        for (Ref<NPC> npc : table.Queue()) {
            const Ref<NPCStateBase> state = npc->GetCurrentState();
            const bool leaving = state == npc->moveToDespawnState || state.As<NPCDespawn>();
            if (leaving || std::find(shoppers.begin(), shoppers.end(), npc) == shoppers.end())
                FailCommand("a queue holds a customer who has left");
            // Places count from 0, so the third in line must carry index 2 and point back to this
            // table.
            if (npc->cashierTable != &table || npc->queueIndex != place++)
                FailCommand("a customer has lost its place in a queue");
        }
    });
}};

const StateFields kCustomerState{
    [](Json& state) { state.Set("customers", int(Refs().gameManager->customers.size())); }};

}  // namespace
}  // namespace sl
