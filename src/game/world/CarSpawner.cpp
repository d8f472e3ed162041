/*
 * Sends cars down random lanes at random gaps and reuses those that have finished. Start builds a
 * switched-off stock of each model; SpawnCar takes one from it, or has another built, and sets it
 * going. The car's own event lowers carCount at the end of the lane.
 */
#include "game/world/CarSpawner.h"

#include "engine/scene/Scene.h"
#include "game/world/CarController.h"

namespace sl {

void CarSpawner::Start() {
    fleet.resize(carTemplates.size());
    for (size_t model = 0; model < carTemplates.size(); ++model) {
        fleet[model].reserve(carsBuiltAhead);
        for (int i = 0; i < carsBuiltAhead; ++i) BuildCar(model).gameObject->SetActive(false);
    }
}

void CarSpawner::Update() {
    // While the street is full the timer stands still.
    if (carCount >= maxCarCount) return;
    spawnTimer -= Time::Delta();
    if (spawnTimer < 0) SpawnCar();
}

void CarSpawner::SpawnCar() {
    constexpr float kShortestGap = 0.5f, kLongestGap = 2;
    const size_t model = Random().Range(0, int(carTemplates.size()));
    const CarSpawnData& lane = Random().Pick(carSpawnDatas);
    CarController& car = TakeCar(model);
    car.transform->SetPosition(lane.spawnPos->Position());
    // The position has to be set first, because SetTarget turns the car from where it stands
    // towards the target.
    car.SetTarget(*lane.targetPos);
    car.gameObject->SetActive(true);
    ++carCount;
    spawnTimer = Random().Range(kShortestGap, kLongestGap);
}

CarController& CarSpawner::TakeCar(size_t model) {
    for (const Ref<CarController>& car : fleet[model]) {
        if (car && !car->gameObject->ActiveSelf()) return *car;
    }
    return BuildCar(model);
}

CarController& CarSpawner::BuildCar(size_t model) {
    CarController& car = *Spawn(carTemplates[model])->Get<CarController>();
    // Subscribed once, when built, so a reused car lowers the count once a trip.
    car.OnCarDestroyed.Subscribe(*this, &CarSpawner::OnCarDestroyed);
    fleet[model].push_back(car);
    return car;
}

}  // namespace sl
