#include "game/world/CarSpawner.h"

#include "engine/scene/Scene.h"
#include "game/world/CarController.h"

namespace sl {

void CarSpawner::Update() {
    if (carCount >= maxCarCount) return;
    spawnTimer -= Time::Delta();
    if (spawnTimer < 0) SpawnCar();
}

void CarSpawner::SpawnCar() {
    constexpr float kShortestGap = 0.5f, kLongestGap = 2;
    const Template& model = Random().Pick(carTemplates);
    const CarSpawnData& lane = Random().Pick(carSpawnDatas);
    CarController& car = *Spawn(model, lane.spawnPos->Position())->Get<CarController>();
    car.SetTarget(*lane.targetPos);
    car.OnCarDestroyed.Subscribe(*this, &CarSpawner::OnCarDestroyed);
    ++carCount;
    spawnTimer = Random().Range(kShortestGap, kLongestGap);
}

}  // namespace sl
