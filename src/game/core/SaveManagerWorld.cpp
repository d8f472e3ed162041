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

}  // namespace

const std::string& SaveManager::WorldRecord() {
    const SceneReferences& refs = Refs();
    WorldSaveData<std::shared_ptr<InteractableData>> world;
    world.pickableList.reserve(refs.storeDatabase->spawnedPickables.size());
    for (Ref<Pickable> pickable : refs.storeDatabase->spawnedPickables) {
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
    return worldText;
}

void SaveManager::SaveWorld() {
    if (!worldDataLoaded) return;
    try {
        Prefs().SetString(saveKey::kWorld, WorldRecord());
    } catch (const std::exception& error) {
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
        const auto stored = Json::Parse(text);
        if (!stored) throw JsonError("it is not JSON");
        WorldSaveData<Json> world;
        Archive::Read(*stored, world);
        LoadPickable(world.pickableList);
        refs.deliverer->orderIndex = world.deliverIndex;
        refs.gameManager->SetNoAds(world.noAds);
        refs.gameManager->freeDelivery = world.freeDelivery;
        refs.uiManager->rateBox->rated = world.rated;
        LoadOrders(std::move(world.orders));
        refs.storeDatabase->storeNameChanged = world.storeNamed;
        cleaningTutShown = world.cleaningTutShown;
        fireTutShown = world.fireTutShown;
        freeSlotMachineClaimed = world.freeSlotMachineClaimed;
        shipmentOrderIndex = std::clamp(world.shipmentOrderIndex, 0, Preferences::kLargestCount);
    } catch (const std::exception& error) {
        refundCash += kLostWorldRefund;
        Log::Loss("The saved world is unreadable: {}", error.what());
    }
    // The next save writes over whatever could not be read.
    if (refundCash > 0) Prefs().SetString(saveKey::kUnreadableWorld, text);
}

void SaveManager::LoadOrders(std::vector<Order> orders) {
    const size_t refused =
        std::erase_if(orders, [](const Order& order) { return order.amount > Order::kMostPackages; });
    if (refused > 0) Log::Loss("{} of the saved orders cannot be true", refused);
    refundCash += kLostObjectRefund * float(refused);
    Refs().deliverer->AddOders(orders, false);
}

void SaveManager::LoadPickable(const std::vector<Json>& pickableListData) {
    for (const Json& entry : pickableListData) {
        try {
            const ItemSO& item = Refs().storeDatabase->GetItem(entry["itemDataKey"].String());
            const Ref<Pickable> pickable = item.Spawn({}, {})->Get<Pickable>();
            const auto record = pickable->Serialize();
            Archive::Read(entry, *record);
            pickable->Deserialize(*record);
        } catch (const std::exception& error) {
            refundCash += kLostObjectRefund;
            Log::Loss("A saved object is unreadable: {}", error.what());
        }
    }
}

}  // namespace sl
