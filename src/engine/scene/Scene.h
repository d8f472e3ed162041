#pragma once

#include <memory>
#include <vector>

#include "engine/core/Rng.h"
#include "engine/scene/Component.h"

namespace sl {

/// The points of a frame at which systems work, in order. Physics comes once per physics step.
enum class Phase { Input, Interface, Physics, Tweens, Navigation, Animation, Cameras, Layout, EndOfFrame };

/// Something that the scene has one of, such as its physics world: see Scene::Get.
class System : public Object {
public:
    virtual void Step(Phase) {}
};

/// Owns every object and runs the frame. One exists at a time, and all of it belongs to one thread.
class Scene {
public:
    explicit Scene(uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current() { return *current; }

    /// The scene's T, made on first use. Systems outlive every object, and every Load.
    template <class T>
    static T& Get() {
        static Ref<T> system;
        if (!system) system = current->Adopt(std::make_unique<T>());
        return *system;
    }

    /// Destroys everything not marked to survive, then builds the top-level objects as children of the object
    /// given to `build`. Between frames only.
    void Load(const Template& build);
    /// Loads the same template again once the present frame has ended.
    void Reload() { reloadRequested = true; }
    /// Runs one frame, `realSeconds` after the last.
    void Step(float realSeconds);

    /// The parent of the top-level objects.
    GameObject& Root() { return *root; }

    /// The rules' stream of random numbers.
    Rng random;

private:
    friend class Component;
    friend void Destroy(Ref<GameObject> object);
    friend void Destroy(Ref<Component> component);

    struct HookList {
        uint8_t bit;
        void (Component::*hook)();
        const char* name;
        std::vector<Ref<Component>> members;
    };

    template <class T>
    T* Adopt(std::unique_ptr<T> system) {
        T* adopted = system.get();
        systems.push_back(std::move(system));
        return adopted;
    }
    void Enlist(Component& component);
    RoutineHandle Launch(Component& owner, Routine routine);
    void RunStarts();
    void Run(HookList& list);
    void Run(Phase phase);
    void RunRoutines(bool afterPhysicsStep);
    void DestroyDoomed();
    void Clear(bool survivorsToo);

    static inline Scene* current = nullptr;

    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<GameObject> root;
    Template loaded;
    bool reloadRequested = false;
    std::vector<Ref<Component>> starting;
    HookList updates{Component::kUpdate, &Component::Update, "Update"};
    HookList lateUpdates{Component::kLateUpdate, &Component::LateUpdate, "LateUpdate"};
    HookList fixedUpdates{Component::kFixedUpdate, &Component::FixedUpdate, "FixedUpdate"};
    std::vector<std::unique_ptr<RoutineTask>> routines;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

inline Rng& Random() {
    return Scene::Current().random;
}

}  // namespace sl
