#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class CarController;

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
    /// Cars of each model built with the street, before anyone watches it; more are built only when these are all out.
    int carsBuiltAhead = 2;

private:
    void Start() override;
    void Update() override;
    void SpawnCar();
    /// A car of that model that is off the road, or a new one.
    CarController& TakeCar(size_t model);
    CarController& BuildCar(size_t model);
    void OnCarDestroyed() { --carCount; }

    int carCount = 0;
    float spawnTimer = 0;
    /// Every car built, by model. A car that reaches the end of its lane is switched off and sent again later.
    std::vector<std::vector<Ref<CarController>>> fleet;
};

}  // namespace sl
