#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace sl {

/// A component that drawing can find: every live T is in T::All(), in no particular order.
template <class T>
class Listed : public Component {
public:
    static const std::vector<T*>& All() { return Scene::Get<List>().members; }

protected:
    void OnEnable() override {
        auto& members = Scene::Get<List>().members;
        place = members.size();
        members.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        auto& members = Scene::Get<List>().members;
        members[place] = members.back();
        static_cast<Listed*>(members[place])->place = place;
        members.pop_back();
    }

private:
    struct List final : System {
        std::vector<T*> members;
    };

    size_t place = 0;
};

}  // namespace sl
