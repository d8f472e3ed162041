/*
 * Drives a component's hooks from a few flags. Wake gives Awake once, Refresh compares the wanted
 * state with the live one and calls OnEnable or OnDisable on a difference, and Finish ends it all.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace sl {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finished || !gameObject->ActiveInHierarchy()) return {};
    return Scene::Current().Launch(*this, std::move(routine));
}

void Component::Wake() {
    if (awake || finished || !gameObject->ActiveInHierarchy()) return;
    awake = true;
    Call(&Component::Awake, "Awake");
}

void Component::Refresh() {
    const bool shouldLive = awake && enabled && !finished && gameObject->ActiveInHierarchy();
    if (shouldLive == live) return;
    // Set before the hook runs, so a hook that calls SetEnabled re-enters with the current state.
    live = shouldLive;
    if (live) Scene::Current().Enlist(*this);
    live ? Call(&Component::OnEnable, "OnEnable") : Call(&Component::OnDisable, "OnDisable");
}

void Component::Finish() {
    if (finished) return;
    // Set first, so that Refresh finds the component unfit to live and OnDisable comes before
    // OnDestroy.
    finished = true;
    StopAllRoutines();
    Refresh();
    if (awake) Call(&Component::OnDestroy, "OnDestroy");
}

void Component::Call(void (Component::*hook)(), const char* name) {
    Guarded(typeid(*this), name, [&] { (this->*hook)(); });
}

void Destroy(Ref<Component> component) {
    if (!component || component->doomed) return;
    component->doomed = true;
    Scene::Current().doomedComponents.push_back(component);
}

}  // namespace sl
