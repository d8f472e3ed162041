#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sl {

/// The bills, then the coins, each from the largest down. An index below is a place in this list.
inline constexpr std::array<float, 10> kDenominations{50, 20, 10, 5, 1, 0.5f, 0.25f, 0.1f, 0.05f, 0.01f};
inline constexpr int kBillKinds = 5;
inline constexpr float kBillAspect = 2.2f;

Sprite MoneySprite(int index);
/// Lies flat and face up, in MoneyMaterial.
const MeshPtr& MoneyMesh(int index);
/// Three bills, fanned out along Z.
const MeshPtr& BanknoteFanMesh();
const MaterialPtr& MoneyMaterial();

}  // namespace sl
