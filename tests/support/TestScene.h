#pragma once

#include "engine/scene/Scene.h"

namespace sl {

/// An empty scene that runs at 60 frames a second.
class TestScene : public Scene {
public:
    using Scene::Scene;

    void Frames(int count = 1) {
        while (count-- > 0) Step(1.f / 60);
    }
    void Wait(float seconds) { Frames(int(std::lround(seconds * 60))); }

    /// A top-level object with one component.
    template <class T, class... Args>
    Ref<T> Make(Args&&... args) {
        return Root().AddChild("Test").Add<T>(std::forward<Args>(args)...);
    }
};

}  // namespace sl
