#include <gtest/gtest.h>

#include "content/level/Layout.h"
#include "content/level/Traffic.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/world/CarController.h"
#include "support/TestScene.h"

namespace sl {
namespace {

struct Traffic : testing::Test, TestScene {
    Traffic() { Load(BuildTraffic); }

    std::vector<Ref<CarController>> Cars() {
        std::vector<Ref<CarController>> cars;
        Root().ForEach<CarController>([&](CarController& car) { cars.push_back(car); });
        return cars;
    }
};

TEST_F(Traffic, QueuesBehindSomeoneInTheRoadAndDrivesOnWhenTheyLeave) {
    GameObject& crossing = Root().AddChild("Crossing");
    crossing.SetLayer(layer::kPlayer);
    for (const layout::Lane& lane : layout::kCarLanes)
        crossing.Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.8f, lane.from.z));
    Wait(20);

    const auto queue = Cars();
    ASSERT_EQ(queue.size(), 6u);
    const Quat wheel = queue[0]->wheels[0]->LocalRotation();
    for (const auto& car : queue) {
        const Volume body = car->gameObject->Get<Collider>()->WorldVolume();
        EXPECT_GT(-body.center.x * car->transform->Forward().x, body.halfExtents.z + 1) << "it stops short of them";
    }
    Wait(1);
    EXPECT_EQ(queue[0]->wheels[0]->LocalRotation(), wheel);

    Destroy(crossing);
    Wait(14);
    for (const auto& car : queue) EXPECT_FALSE(car);
    EXPECT_FALSE(Cars().empty());
}

}  // namespace
}  // namespace sl
