#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// On a trigger around the playable area: sends whatever is thrown into it back to the delivery spot, at rest.
class AutoTeleportBorder final : public Component {
    void Start() override;
};

/// On a solid floor below the map: sends whatever lands on it back to the delivery spot.
class Underbound final : public Component {
    void Start() override;
};

}  // namespace sl
