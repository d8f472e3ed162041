#pragma once

#include "engine/scene/Component.h"

namespace sl {

class Camera;

/// The desktop's function keys: F7 and F8 set the field of view, F9 and F10 how often customers come.
class PCBuildManager final : public Component {
public:
    Ref<Camera> virtualCamera;

private:
    void Update() override;
    void ChangeFieldOfView(float degrees);
    void ChangeSpawnInterval(float seconds);
};

}  // namespace sl
