#pragma once

#include "engine/render/Mesh.h"

namespace sl {

/// A tote that hangs from its origin, pale enough to take a tint.
const MeshPtr& ShoppingBagMesh();
// These two lie flat and face up, centred on the origin, with their length along Z.
const MeshPtr& BankCardMesh();
const MeshPtr& BanknoteFanMesh();

}  // namespace sl
