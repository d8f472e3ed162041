#pragma once

#include <vector>

#include "game/world/Pickable.h"

namespace sl {

class ItemBox;
class ProductSO;
class Text;

/// Makes a carton a gift: picking it up plays an ad, and only one watched to its end makes it the player's.
class RewardedItemBoxAddOn final : public PickableAddOn {
public:
    /// The glow and the countdown.
    Ref<GameObject> particle;

    bool VerifyPick() override;

private:
    void Start() override;
    void OnPickedUp();
    void OnRewarded();
};

/// Leaves a gift carton on the pavement now and then, and takes it back when its time is up.
class RewardedItemBoxSpawner final : public Component {
public:
    std::vector<const ProductSO*> productDatas;
    Ref<Transform> spawnPoint;
    /// Has the countdown's text in it.
    Template effect;
    /// The carton on offer.
    Ref<ItemBox> spawnedGiftBox;

private:
    void Start() override;
    void Update() override;
    Routine IE_SpawnGiftBox();
    Routine IE_Countdown(Ref<Text> timerText);
    void BoxPicked(ItemBox& box);

    int spawnInterval = 10;
    int stayTime = 15;
    RoutineHandle offer;
};

}  // namespace sl
