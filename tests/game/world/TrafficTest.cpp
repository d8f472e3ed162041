/*
 * Runs the built street and watches its cars: one test blocks the lanes, lets a queue form and
 * frees it again, the other follows the street frame by frame while cars leave and are sent once
 * more. The cars are a fixed set that is switched on and off, so both tests tell a driving car
 * from a parked one by whether its object is active.
 */
#include <map>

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
    std::vector<Ref<CarController>> OnRoad() {
        auto cars = Cars();
        std::erase_if(cars, [](const auto& car) { return !car->gameObject->ActiveSelf(); });
        return cars;
    }
};

TEST_F(Traffic, QueuesBehindSomeoneInTheRoadAndDrivesOnWhenTheyLeave) {
    GameObject& crossing = Root().AddChild("Crossing");
    crossing.SetLayer(layer::kPlayer);
    // The capsules all sit at x = 0 on one object, so destroying that object frees every lane at
    // once.
    for (const layout::Lane& lane : layout::kCarLanes)
        crossing.Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.8f, lane.from.z));
    Wait(20);

    const auto queue = OnRoad();
    ASSERT_EQ(queue.size(), 6u);
    const Quat wheel = queue[0]->wheels[0]->LocalRotation();
    for (const auto& car : queue) {
        const Volume body = car->gameObject->Get<Collider>()->WorldVolume();
        // The product is the distance from the car's centre to x = 0, measured along its heading,
        // and negative once it has passed. A car at x = -4 facing +x with a half length of 2 gives
        // 4 > 3, so its front is more than 1 short of the capsule.
        EXPECT_GT(-body.center.x * car->transform->Forward().x, body.halfExtents.z + 1) << "it stops short of them";
    }
    // The wheel is compared exactly, because a car that stands in the queue must not go on turning
    // its wheels.
    Wait(1);
    EXPECT_EQ(queue[0]->wheels[0]->LocalRotation(), wheel);

    int arrived = 0;
    for (const auto& car : queue) car->OnCarDestroyed.Subscribe(Root(), [&] { ++arrived; });
    Destroy(crossing);
    Wait(14);
    EXPECT_GE(arrived, 6) << "every car in the queue reached the end of its lane";
    EXPECT_FALSE(OnRoad().empty());
}

// A car that reached the end is sent again rather than built anew, and sets off exactly as a new one does.
TEST_F(Traffic, SendsParkedCarsAgainAsIfNew) {
    Frames();
    const auto cars = Cars();
    std::map<const CarController*, std::vector<Quat>> wheelsBuilt;
    for (const auto& car : cars) {
        for (const auto& wheel : car->wheels) wheelsBuilt[car.Get()].push_back(wheel->LocalRotation());
    }
    const auto setsOffFresh = [&](const CarController& car) {
        const auto lane = std::ranges::find_if(layout::kCarLanes, [&](const layout::Lane& lane) {
            return glm::distance(car.transform->Position(), lane.from) < 1e-3f;
        });
        if (lane == std::end(layout::kCarLanes) || car.CurrentSpeed() != 0) return false;
        // A dot product of 0.999 allows about 2.6 degrees between the car's heading and the lane.
        if (glm::dot(car.transform->Forward(), glm::normalize(lane->to - lane->from)) < 0.999f) return false;
        for (size_t i = 0; i < car.wheels.size(); ++i) {
            if (car.wheels[i]->LocalRotation() != wheelsBuilt[&car][i]) return false;
        }
        return true;
    };
    std::map<const CarController*, int> sends;
    // A car that is already driving counts as sent once, so a count above 1 later means a real
    // second trip.
    for (const auto& car : cars) sends[car.Get()] = car->gameObject->ActiveSelf();
    for (int frame = 0; frame < 60 * 90; ++frame) {
        std::vector<bool> wasOn;
        for (const auto& car : cars) wasOn.push_back(car->gameObject->ActiveSelf());
        Frames();
        int onRoad = 0;
        for (size_t i = 0; i < cars.size(); ++i) {
            onRoad += cars[i]->gameObject->ActiveSelf();
            // Only a car that was parked before this frame and drives after it has just been sent.
            // It must be checked in this very frame, before it moves away from the start of its
            // lane.
            if (wasOn[i] || !cars[i]->gameObject->ActiveSelf()) continue;
            ++sends[cars[i].Get()];
            EXPECT_TRUE(setsOffFresh(*cars[i])) << "frame " << frame;
        }
        ASSERT_LE(onRoad, 6);
    }
    EXPECT_TRUE(std::ranges::any_of(sends, [](const auto& car) { return car.second > 1; })) << "a car went twice";
    EXPECT_EQ(Cars().size(), cars.size()) << "no car was built while the street was watched";
}

}  // namespace
}  // namespace sl
