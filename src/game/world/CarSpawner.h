#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

/// One lane of the street.
struct CarSpawnData {
    Ref<Transform> spawnPos, targetPos;
};

/// Keeps the street busy. The traffic has no bearing on the game, and is not saved.
class CarSpawner final : public Component {
public:
    /// Each builds an object with a CarController. Neither list may be empty.
    std::vector<Template> carTemplates;
    std::vector<CarSpawnData> carSpawnDatas;
    int maxCarCount = 6;

private:
    void Update() override;
    void SpawnCar();
    void OnCarDestroyed() { --carCount; }

    int carCount = 0;
    float spawnTimer = 0;
};

}  // namespace sl
