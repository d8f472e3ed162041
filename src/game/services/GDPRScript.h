#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// The consent gate: no ad is asked for before it has started the network. A refusal holds for one launch.
class GDPRScript final : public Component {
    void Start() override;
    void OnInfoUpdated(bool succeeded);
    void OnFormEnded(bool succeeded);
};

}  // namespace sl
