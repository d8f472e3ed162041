#include "game/progression/OnlineGiftMileStone.h"

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"

namespace sl {
namespace {

constexpr char kPlacement[] = "OnlineGift";
/// Room for the biggest carton, and a little to spare.
constexpr float kCell = 0.75f;
constexpr float kDropHeight = 0.3f;
constexpr int kMostLayers = 20;

/// The origin, or the nearest cell beside or above it with nothing in it: cartons that overlap would burst apart.
Vec3 FreeSpot() {
    const LayerMask occupants{layer::kPickable, layer::kInteractable, layer::kPlayer};
    Vec3 spot;
    for (int level = 0; level < kMostLayers; ++level) {
        for (float z : {0, 1, -1}) {
            for (float x : {0, 1, -1}) {
                spot = Vec3(x, level, z) * kCell + kUp * kDropHeight;
                if (Physics::OverlapVolume({spot, Quat(), Vec3(kCell * 0.45f)}, occupants).empty()) return spot;
            }
        }
    }
    return spot;
}

}  // namespace

void OnlineGiftMileStone::Claim(bool rwd) {
    if (std::exchange(claimed, true)) return;
    const int times = rwd ? 2 : 1;
    Refs().storeDatabase->AddCash(float(cash * times), kPlacement);
    Refs().storeDatabase->AddEnergy(energy * times, kPlacement);
    for (int round = 0; round < times; ++round) {
        for (const ProductSO* product : items) product->Spawn(FreeSpot(), {});
    }
    Refs().saveManager->SaveOnlineGiftProgress();
    Refs().saveManager->SaveWorldThisFrame();
    onClaim.Raise();
}

}  // namespace sl
