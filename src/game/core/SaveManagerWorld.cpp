// The world record's half of SaveManager.

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/InteractableData.h"
#include "game/core/ItemSO.h"
#include "game/core/SaveKeys.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/core/WorldSaveData.h"
#include "game/hud/UIManager.h"
#include "game/services/RateBox.h"
#include "game/world/Deliverer.h"
#include "game/world/Pickable.h"

namespace sl {
namespace {

constexpr float kLostObjectRefund = 300;
constexpr float kLostWorldRefund = 1000;
// Far beyond any shop: a full store's record is some 60 kB, of 170 objects. A record beyond them is damage, and
// reading it would hold up the start.
constexpr size_t kLargestRecord = 4 << 20;
constexpr size_t kMostObjects = 10'000;

}  // namespace

// Gathers the record from the live objects and from the managers that own each value. LoadWorld
// hands the same fields back to the same owners, so a new field has to be added in both places.
// The list and the text are members, reused from save to save.
const std::string& SaveManager::WorldRecord() {
    const SceneReferences& refs = Refs();
    WorldSaveData<std::shared_ptr<InteractableData>>& world = worldData;
    world.pickableList.clear();
    for (Ref<Pickable> pickable : refs.storeDatabase->spawnedPickables) {
        // A doomed object can still be in the list, and saving it would bring it back at the next
        // launch.
        if (pickable->canSave && !pickable->gameObject->Doomed()) world.pickableList.push_back(pickable->Serialize());
    }
    world.orders = refs.deliverer->Undelivered();
    world.deliverIndex = refs.deliverer->orderIndex;
    world.noAds = refs.gameManager->NoAds();
    world.freeDelivery = refs.gameManager->freeDelivery;
    world.rated = refs.uiManager->rateBox->rated;
    world.storeNamed = refs.storeDatabase->storeNameChanged;
    world.cleaningTutShown = cleaningTutShown;
    world.fireTutShown = fireTutShown;
    world.freeSlotMachineClaimed = freeSlotMachineClaimed;
    world.shipmentOrderIndex = shipmentOrderIndex;
    Archive::Write(world, worldText);
    // The list keeps its room for the next save, and none of the records.
    world.pickableList.clear();
    return worldText;
}

void SaveManager::SaveWorld() {
    if (!worldDataLoaded) return;
    try {
        // The record is built in full before SetString is called, so an exception on the way
        // leaves the stored one untouched.
        Prefs().SetString(saveKey::kWorld, WorldRecord());
    } catch (const std::exception& error) {
        // Returning here also skips the day and the gift progress, so they do not run ahead of the
        // world that was kept.
        return Log::Loss("The world was not saved, and the last save stands: {}", error.what());
    }
    SaveDay();
    SaveOnlineGiftProgress();
    Prefs().Flush();
}

void SaveManager::LoadWorld() {
    if (!Prefs().Has(saveKey::kWorld)) return;
    const SceneReferences& refs = Refs();
    const std::string text = Prefs().GetString(saveKey::kWorld);
    try {
        if (text.size() > kLargestRecord) throw JsonError(fmt::format("its {} bytes are too many", text.size()));
        const auto stored = Json::Parse(text);
        if (!stored) throw JsonError("it is not JSON");
        // Objects and orders stay raw JSON at this stage, so that LoadPickable and LoadOrders can
        // read them one by one and lose only the damaged ones.
        WorldSaveData<Json, Json> world;
        // Salvage reports the values it could not read instead of giving up the record. These are
        // only logged and earn no refund.
        for (const std::string& reason : Archive::Salvage(*stored, world)) {
            Log::Loss("A value of the saved world is unreadable, and the game goes on without it: {}", reason);
        }
        // Checked before anything is spawned, so a refused record leaves no objects behind.
        if (world.pickableList.size() > kMostObjects) {
            throw JsonError(fmt::format("its {} objects are too many", world.pickableList.size()));
        }
        LoadPickable(world.pickableList);
        refs.deliverer->orderIndex = world.deliverIndex;
        refs.gameManager->SetNoAds(world.noAds);
        refs.gameManager->freeDelivery = world.freeDelivery;
        refs.uiManager->rateBox->rated = world.rated;
        LoadOrders(world.orders);
        refs.storeDatabase->storeNameChanged = world.storeNamed;
        cleaningTutShown = world.cleaningTutShown;
        fireTutShown = world.fireTutShown;
        freeSlotMachineClaimed = world.freeSlotMachineClaimed;
        shipmentOrderIndex = std::clamp(world.shipmentOrderIndex, 0, Preferences::kLargestCount);
    } catch (const std::exception& error) {
        // This comes on top of what single losses have already earned: two lost objects followed
        // by a failure here make 2 x 300 + 1000 = 1600.
        refundCash += kLostWorldRefund;
        Log::Loss("The saved world is unreadable: {}", error.what());
    }
    // The next save writes over whatever could not be read. A record too large to be a shop would hold up every
    // commit, or fail it on a nearly full disk.
    if (refundCash == 0) return;
    if (text.size() > kLargestRecord) return Prefs().KeepAside(saveKey::kWorld, text);
    Prefs().SetString(saveKey::kUnreadableWorld, text);
}

void SaveManager::LoadOrders(const std::vector<Json>& entries) {
    std::vector<Order> orders;
    for (const Json& entry : entries) {
        try {
            // The order joins the list before it is read, so when reading fails the half-filled
            // one is the last and the handler can pop it.
            Archive::Read(entry, orders.emplace_back());
            // An amount below 1 or above the largest order is treated like unreadable text: the
            // order is dropped and refunded.
            if (orders.back().amount < 1 || orders.back().amount > Order::kMostPackages) {
                entry["amount"].Fail("cannot be true");
            }
        } catch (const JsonError& error) {
            orders.pop_back();
            refundCash += kLostObjectRefund;
            Log::Loss("A saved order is unreadable: {}", error.what());
        }
    }
    Refs().deliverer->AddOders(orders, false);
}

void SaveManager::LoadPickable(const std::vector<Json>& pickableListData) {
    for (const Json& entry : pickableListData) {
        Ref<GameObject> spawned;
        try {
            // The object is spawned without a real position or rotation, since its saved state is
            // applied only by Deserialize below.
            spawned = Refs().storeDatabase->GetItem(entry["itemDataKey"].String()).Spawn({}, {});
            const Ref<Pickable> pickable = spawned->Get<Pickable>();
            // Serialize supplies a record of the type that belongs to this kind of object. Read
            // then fills it from the saved entry, and Deserialize applies it.
            const auto record = pickable->Serialize();
            Archive::Read(entry, *record);
            pickable->Deserialize(*record);
        } catch (const std::exception& error) {
            // The refund stands for the object: what was made of it goes.
            Destroy(spawned);
            refundCash += kLostObjectRefund;
            Log::Loss("A saved object is unreadable: {}", error.what());
        }
    }
}

}  // namespace sl
