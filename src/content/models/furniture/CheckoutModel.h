#pragma once

#include "content/models/furniture/Joinery.h"

namespace sl {

/// The counter as its cashier sees it, from -Z: the belt on the right, the till and the packing well on the left.
namespace counter {
inline constexpr float kHalfLength = 1.1f, kHalfDepth = 0.4f, kTop = 0.9f;
inline constexpr float kBeltTop = kTop + 0.012f;
inline constexpr Vec3 kMonitor{-0.5f, 1.23f, 0.1f};
/// Turns the monitor's +Z to the cashier.
inline constexpr Vec3 kMonitorTurn{-14, 160, 0};
inline constexpr Vec2 kScreenSize{0.5f, 0.34f};
inline constexpr Vec3 kCardReader{-0.2f, kTop + 0.045f, -0.1f};
inline constexpr Vec3 kCardReaderTurn{-20, -8, 0};
inline constexpr Vec3 kDish{0.0f, kTop + 0.016f, 0.16f};
inline constexpr Vec3 kDrawer{-0.5f, kTop - 0.1f, -0.3f};
}  // namespace counter

const DetailedMesh& CheckoutMesh();
/// The sides, which take a decoration's texture.
const MeshPtr& CheckoutPanelsMesh();

}  // namespace sl
