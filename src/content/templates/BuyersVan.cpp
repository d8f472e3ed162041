/*
 * Drives the van with a single number, its x along the street. A Way turns x into a place, PutAt
 * derives the whole pose from it, and Drive animates x from one value to another. DriveVanIn fits
 * the body, shadow and axles before its first drive, because PutAt relies on them. DriveVanOff
 * chains two drives, backing out of the bay and then pulling away down the lane.
 */
#include "content/templates/BuyersVan.h"

#include "content/level/Layout.h"
#include "engine/physics/Collider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "game/core/Layers.h"

namespace sl {
namespace {

constexpr layout::Lane kLane = layout::kCarLanes[0];
/// How far along the street it takes to cross between the lane and the bay.
constexpr float kSwerveLength = 6;
constexpr float kBoardingSeconds = 0.5f, kReversingSeconds = 1.8f, kLeavingSeconds = 4;

/// Where a way along the street runs at `x`.
using Way = Vec3 (*)(float x);

Vec3 AlongLane(float x) {
    return {x, kLane.from.y, kLane.from.z};
}

// At the bay's x the van is fully in the bay, 3 metres further on it is halfway across, and from 6
// metres on it is in the lane.
Vec3 IntoBay(float x) {
    const Vec3 bay = layout::kLoadingBay.Center();
    const Vec3 across = Lerp(bay, kLane.from, glm::smoothstep(0.f, kSwerveLength, x - bay.x));
    return {x, across.y, across.z};
}

void PutAt(GameObject& van, Way way, float x) {
    constexpr float kStep = 0.1f;
    const Vec3 place = way(x);
    van.transform->SetPosition(place);
    // The heading comes from the path on either side, not from the direction of travel. The nose
    // points to smaller x even while the van reverses.
    van.transform->SetRotation(LookRotation(Flat(way(x - kStep) - way(x + kStep))));
    // The shadow has to follow the path's height, as lane and bay need not be level.
    van.Get<ContactShadow>()->groundHeight = place.y;
    // Every child is turned as an axle, so anything else attached to the van would spin too.
    for (GameObject* axle : van.Children()) {
        // Distance over radius gives the rolling angle. As it depends on x alone, the wheels turn
        // back when the van backs out.
        axle->transform->SetLocalRotation(Euler(glm::degrees(-x / kCarWheelRadius), 0, 0));
    }
}

Tween Drive(GameObject& van, Way way, float fromX, float toX, float seconds) {
    // Takes the first pose at once, so the van is not seen elsewhere before the tween starts or
    // during its delay.
    PutAt(van, way, fromX);
    return Tween(*van.transform, Property::Position, seconds,
                 [=, &van](float along) { PutAt(van, way, Lerp(fromX, toX, along)); });
}

}  // namespace

const CarModel& BuyersVan() {
    return CarModelOf(CarKind::Van, 0xFF9F2E);
}

void DriveVanIn(GameObject& van) {
    const CarModel& model = BuyersVan();
    van.Add<MeshRenderer>(model.body);
    van.Add<ContactShadow>(Vec2(model.size.x, model.size.z), ContactShadow::Shape::Box).strength = 0.6f;
    for (const float z : {-model.axleOffset, model.axleOffset}) {
        van.AddChild("Axle", {0, kCarWheelRadius, z}).Add<MeshRenderer>(AxleMesh());
    }
    // Takes exactly the time that the driver and easel wait before they appear.
    Drive(van, IntoBay, kLane.from.x, layout::kLoadingBay.Center().x, kVanArrivalSeconds).SetEase(ease::OutCubic);
}

void DriveVanOff(GameObject& van) {
    // Detached first, so that removing the buyer does not take the van with it.
    van.SetParent(Scene::Current().Root());
    // It pulls out slowly, and the traffic has to brake for it.
    van.SetLayer(layer::kCar);
    // Raised by half the height, so the box stands on the ground.
    van.Add<BoxCollider>(BuyersVan().size, kUp * (BuyersVan().size.y / 2));
    // A lamp post stands in front of the bay, so it backs out the way it came.
    const float bayX = layout::kLoadingBay.Center().x, laneX = bayX + kSwerveLength;
    // Starts where the reversing ends. Both ways give the same place at laneX, so the change of
    // path causes no jump.
    const auto pullAway = [&van, laneX] {
        Drive(van, AlongLane, laneX, kLane.to.x, kLeavingSeconds).SetEase(ease::InQuad).OnComplete({van, [&van] {
                                                                                                        Destroy(van);
                                                                                                    }});
    };
    // Half a second of waiting, 1.8 of reversing and 4 of driving make 6.3 seconds until the van
    // is destroyed.
    Drive(van, IntoBay, bayX, laneX, kReversingSeconds)
        .SetEase(ease::InOutSine)
        .Delay(kBoardingSeconds)
        .OnComplete({van, pullAway});
}

}  // namespace sl
