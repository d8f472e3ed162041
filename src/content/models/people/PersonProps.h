#pragma once

#include "engine/render/Mesh.h"

namespace sl {

/// A tote that hangs from its origin, pale enough to take a tint.
const MeshPtr& ShoppingBagMesh();
/// Without its handles or its label.
const MeshPtr& FarShoppingBagMesh();
/// Lies flat and face up, with its length along Z.
const MeshPtr& BankCardMesh();

}  // namespace sl
