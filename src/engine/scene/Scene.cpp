#include "engine/scene/Scene.h"

namespace sl {

Scene::Scene(uint64_t seed) : random(seed), root(new GameObject("")) {
    if (current) throw std::logic_error("there is a scene already");
    current = this;
    Time::clock = {.scale = 1};
    root->RefreshActive();
}

Scene::~Scene() {
    Clear(true);
    root->Finish();
    routines.clear();
    root.reset();
    // A system may use those that were made before it.
    while (!systems.empty()) systems.pop_back();
    current = nullptr;
}

void Scene::Load(const Template& build) {
    Clear(false);
    loaded = build;
    Time::SetScale(1);
    // Survivors stay awake, so the newcomers are built aside and then become active together.
    GameObject& holder = root->AddChild("");
    holder.building = true;
    holder.activeInHierarchy = false;
    loaded(holder);
    std::vector<Component*> affected;
    for (GameObject* object : std::vector(holder.children)) {
        object->Unlink();
        object->Link(*root);
        object->PropagateActive(affected);
    }
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->Refresh();
    Destroy(holder);
    DestroyDoomed();
}

void Scene::Step(float realSeconds) {
    Time::Clock& clock = Time::clock;
    ++clock.frame;
    clock.unscaledDelta = std::min(realSeconds, Time::kMaxDelta);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.realNow += realSeconds;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;

    Run(Phase::Input);
    RunStarts();
    Run(Phase::Interface);
    for (clock.unstepped += clock.delta; clock.unstepped >= Time::kFixedDelta;) {
        clock.unstepped -= Time::kFixedDelta;
        Run(fixedUpdates);
        Run(Phase::Physics);
        RunRoutines(true);
    }
    Run(updates);
    RunRoutines(false);
    for (Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animation}) Run(phase);
    Run(lateUpdates);
    RunStarts();
    DestroyDoomed();
    for (Phase phase : {Phase::Cameras, Phase::Layout, Phase::EndOfFrame}) Run(phase);

    if (std::exchange(reloadRequested, false)) Load(Template(loaded));
}

void Scene::Enlist(Component& component) {
    if (!component.started) return starting.push_back(component);
    for (HookList* list : {&updates, &lateUpdates, &fixedUpdates}) {
        if (!(component.wanted & list->bit) || component.listed & list->bit) continue;
        component.listed |= list->bit;
        list->members.push_back(component);
    }
}

RoutineHandle Scene::Launch(Component& owner, Routine routine) {
    RoutineTask& task = *routines.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.waitFrame = Time::Frame();
    task.Resume();
    return RoutineHandle(task);
}

void Scene::RunStarts() {
    // A first-frame hook may spawn more objects, which join the end of the list.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // What was destroyed before its first frame never starts, and so never registers itself anywhere.
        if (!component || !component->live || component->started || component->doomed ||
            component->gameObject->Doomed()) {
            continue;
        }
        component->started = true;
        Enlist(*component);
        component->Call(&Component::Start, "Start");
    }
    starting.clear();
}

void Scene::Run(HookList& list) {
    RunStarts();
    for (size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component* component = list.members[i].Get();
        if (component && component->live) component->Call(list.hook, list.name);
    }
    std::erase_if(list.members, [&](Ref<Component> component) {
        if (!component) return true;
        if (component->live && component->wanted & list.bit) return false;
        component->listed &= ~list.bit;
        return true;
    });
}

void Scene::Run(Phase phase) {
    for (size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i];
        Guarded(typeid(system), "Step", [&] { system.Step(phase); });
    }
}

void Scene::RunRoutines(bool afterPhysicsStep) {
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Poll(afterPhysicsStep);
}

void Scene::DestroyDoomed() {
    // Every hook runs before anything is freed, and a hook may doom more.
    for (size_t object = 0, component = 0; object < doomedObjects.size() || component < doomedComponents.size();) {
        if (component < doomedComponents.size()) {
            if (const auto next = doomedComponents[component++]) next->Finish();
        } else if (const auto next = doomedObjects[object++]) {
            next->Finish();
        }
    }
    std::erase_if(routines, [](const auto& task) { return !task->Running(); });
    for (Ref<Component> component : doomedComponents) {
        if (!component) continue;
        std::erase(component->gameObject->components, component.Get());
        delete component.Get();
    }
    // A hook may have put something live under a doomed object.
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        GameObject* object = doomedObjects[i].Get();
        if (!object) continue;
        object->Finish();
        object->Unlink();
        delete object;
    }
    doomedComponents.clear();
    doomedObjects.clear();
}

void Scene::Clear(bool survivorsToo) {
    // Last built, first destroyed: the managers are still there for what was made after them. What a dying object
    // spawns goes in the next round.
    do {
        DestroyDoomed();
        for (size_t i = root->children.size(); i-- > 0;) {
            if (survivorsToo || !root->children[i]->survivesReload) Destroy(root->children[i]);
        }
    } while (!doomedObjects.empty());
}

}  // namespace sl
