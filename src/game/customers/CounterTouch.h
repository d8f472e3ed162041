#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "game/core/Layers.h"

namespace sl {

/// The T under a finger, among the things that customers bring to a counter. With a `phase`, only such fingers count.
template <class T>
Ref<T> TouchedAtCounter(std::optional<TouchPhase> phase = {}) {
    constexpr float kRange = 10;
    for (const Touch& touch : Scene::Get<Input>().Touches()) {
        if (touch.overUi || (phase && touch.phase != *phase)) continue;
        const ViewRay ray = Scene::Get<MainCamera>().ScreenPointToRay(touch.position);
        const auto hit = Physics::Raycast(ray, kRange, layer::kCustomerNPC);
        if (const Ref<T> touched = hit ? hit->gameObject->Get<T>() : nullptr) return touched;
    }
    return nullptr;
}

}  // namespace sl
