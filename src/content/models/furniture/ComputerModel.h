#pragma once

#include "content/models/furniture/Joinery.h"

namespace sl {

/// A standing desk with the computer on it.
const DetailedMesh& ComputerMesh();

}  // namespace sl
