#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace sl {

/// An entry of the catalog. StoreDatabase owns them all, and they outlive every hook, so plain pointers will do.
class Asset : public Object {
public:
    /// Never shown; analytics and some preference keys use it.
    std::string name;
};

}  // namespace sl
