#pragma once

#include "engine/render/Mesh.h"

namespace sl {

enum class CarKind { Hatchback, Saloon, Van, Pickup };

/// A car without its wheels. It stands on the origin and faces +Z.
struct CarModel {
    /// The far body has no door seams or handles, and its lamps, bumpers and arches are cut from fewer faces.
    MeshPtr body, farBody;
    Vec3 size;
    /// From the middle to each axle.
    float axleOffset = 0;
};

inline constexpr float kCarWheelRadius = 0.34f;

/// Modelled on first use, once for each kind and paint.
const CarModel& CarModelOf(CarKind kind, uint32_t paint);
/// A pair of wheels about the X axis; it fits every car.
const MeshPtr& AxleMesh();
const MeshPtr& FarAxleMesh();

}  // namespace sl
