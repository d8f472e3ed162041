#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace sl {

/// One behaviour of a GameObject. It gets no hook until its object is first active.
class Component : public Object {
public:
    Ref<GameObject> gameObject;
    Ref<Transform> transform;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool Live() const { return live; }

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed, and does not start
    /// on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

private:
    friend class GameObject;
    friend class RoutineTask;
    friend class Scene;
    friend void Destroy(Ref<Component> component);

    /// Creation. Objects that become active together all get this before any gets OnEnable.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// The first frame: always before the first Update, LateUpdate or FixedUpdate.
    virtual void Start() {}
    // The base forms take the component off the scene's lists, so that only overrides are ever visited twice.
    virtual void Update() { wanted &= ~kUpdate; }
    virtual void LateUpdate() { wanted &= ~kLateUpdate; }
    virtual void FixedUpdate() { wanted &= ~kFixedUpdate; }
    virtual void OnDisable() {}
    /// Only after Awake. Everything destroyed along with the component can still be read.
    virtual void OnDestroy() {}
    /// For the engine's live components, which note the change for later and alter nothing here.
    /// Change::Pose is not repeated until the world pose has been read again.
    virtual void OnChanged(Change) {}

    void Wake();
    /// Calls OnEnable or OnDisable if the component has become live or stopped being so.
    void Refresh();
    void Finish();
    void Call(void (Component::*hook)(), const char* name);

    static constexpr uint8_t kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4;
    uint8_t wanted = kUpdate | kLateUpdate | kFixedUpdate;
    uint8_t listed = 0;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool doomed = false;
    bool finished = false;
    uint32_t routineEpoch = 0;
};

/// Removes one component at the end of the frame. Null is ignored.
void Destroy(Ref<Component> component);

}  // namespace sl
