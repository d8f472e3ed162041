#include "content/level/Traffic.h"

#include "content/level/Layout.h"
#include "content/models/CarModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/world/CarController.h"
#include "game/world/CarSpawner.h"

namespace sl {
namespace {

/// The fastest car needs 4.5 m to stop, and covers another in a slow frame.
constexpr Vec3 kBrakingBox{2, 1.6f, 6};
/// Keeps a car out of its own braking box.
constexpr float kBumperGap = 0.05f;
constexpr float kWheelDetailDistance = 12;
/// Further than a car comes to the shop's windows.
constexpr float kBodyDetailDistance = 15;

Template CarTemplate(CarKind kind, uint32_t paint) {
    return [=](GameObject& object) {
        const CarModel& model = CarModelOf(kind, paint);
        object.name = "Car";
        object.SetLayer(layer::kCar);
        auto& body = object.Add<MeshRenderer>(model.body);
        body.farMesh = model.farBody;
        body.farDistance = kBodyDetailDistance;
        object.Add<BoxCollider>(model.size, kUp * (model.size.y / 2));
        auto& shadow = object.Add<ContactShadow>(Vec2(model.size.x, model.size.z), ContactShadow::Shape::Box);
        shadow.groundHeight = layout::kRoadY;
        shadow.strength = 0.6f;

        auto& car = object.Add<CarController>();
        const float ahead = (model.size.z + kBrakingBox.z) / 2 + kBumperGap;
        car.checkBox = object.AddChild("BrakingBox", {0, kBrakingBox.y / 2, ahead}).transform;
        car.checkBox->SetLocalScale(kBrakingBox);
        for (const float z : {-model.axleOffset, model.axleOffset}) {
            auto& axle = object.AddChild("Axle", {0, kCarWheelRadius, z}).Add<MeshRenderer>(AxleMesh());
            axle.farMesh = FarAxleMesh();
            axle.farDistance = kWheelDetailDistance;
            car.wheels.push_back(axle.transform);
        }
    };
}

}  // namespace

void BuildTraffic(GameObject& root) {
    const std::pair<CarKind, std::array<uint32_t, 4>> paints[] = {
        {CarKind::Hatchback, {0xE5484D, 0x62C9B5, 0xFFC53D, 0x8E7CE0}},
        {CarKind::Saloon, {0x2F6FD6, 0xE9ECF0, 0x9C2F45, 0x3E9468}},
        {CarKind::Van, {0x12877A, 0xF07F3C, 0x3D8BFD, 0xD9558A}},
        {CarKind::Pickup, {0x6FA8DC, 0xC8452F, 0x7D9B4E, 0xE0A93B}},
    };
    GameObject& traffic = root.AddChild("Traffic");
    auto& spawner = traffic.Add<CarSpawner>();
    for (const auto& [kind, colors] : paints) {
        for (const uint32_t paint : colors) {
            // Built now, behind the loading screen, and not in the frame in which the car first drives by.
            CarModelOf(kind, paint);
            spawner.carTemplates.push_back(CarTemplate(kind, paint));
        }
    }
    for (const layout::Lane& lane : layout::kCarLanes) {
        spawner.carSpawnDatas.push_back(
            {traffic.AddChild("LaneStart", lane.from).transform, traffic.AddChild("LaneEnd", lane.to).transform});
    }
}

}  // namespace sl
