#pragma once

#include "content/models/furniture/Joinery.h"
#include "engine/render/Material.h"

namespace sl {

namespace slots {
inline constexpr Bounds kExtent{{-0.42f, 0, -0.3f}, {0.42f, 2.02f, 0.34f}};
inline constexpr int kReels = 3;
inline constexpr int kSymbols = 8;
/// The axle of the middle reel, and how far apart the reels are.
inline constexpr Vec3 kReelAxle{0, 1.21f, 0.075f};
inline constexpr float kReelPitch = 0.17f;
/// On the right of whoever plays.
inline constexpr Vec3 kLeverPivot{-0.385f, 1.08f, 0.16f};
inline constexpr Vec3 kScreenCenter{0, 1.585f, 0.213f};
inline constexpr Vec2 kScreenSize{0.56f, 0.28f};

inline constexpr Bounds kCaseExtent{{-0.58f, 0, -0.5f}, {0.58f, 2.62f, 0.5f}};
inline constexpr float kCaseFloor = 0.16f;
inline constexpr Vec3 kCaseSign{0, 2.43f, 0.503f};
}  // namespace slots

const DetailedMesh& SlotMachineMesh();
/// Upright, on its pivot.
const MeshPtr& SlotLeverMesh();
/// Turns about X. Pitched by n eighths of a turn, it shows symbol n at the front.
const MeshPtr& SlotReelMesh();
const MaterialPtr& SlotReelMaterial();

/// The show case of the free machine, and its panes.
const MeshPtr& ShowCaseMesh();
const MeshPtr& ShowCaseGlassMesh();

}  // namespace sl
