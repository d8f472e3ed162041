#pragma once

#include "content/models/furniture/Joinery.h"

namespace sl {

inline constexpr Bounds kBinExtent{{-0.36f, 0, -0.36f}, {0.36f, 1.05f, 0.36f}};
inline constexpr float kBinLidHeight = 0.98f;
const DetailedMesh& BinMesh();
/// About its own underside.
const DetailedMesh& BinLidMesh();

inline constexpr Bounds kBucketExtent{{-0.27f, 0, -0.21f}, {0.27f, 0.46f, 0.21f}};
const DetailedMesh& BucketMesh();

/// It hangs from its grip, which is the origin.
inline constexpr Bounds kMopExtent{{-0.13f, -1.05f, -0.13f}, {0.13f, 0.25f, 0.13f}};
inline constexpr float kMopHeadHeight = 0.24f;
const DetailedMesh& MopMesh();

enum class Litter { Can, BananaPeel, PaperCup, SnackBag };

/// About its middle.
const MeshPtr& LitterMesh(Litter kind);

}  // namespace sl
