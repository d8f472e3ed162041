#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Recycler.h"
#include "engine/scene/Transform.h"

namespace sl {

class Component;
class GameObject;

/// An object's children or components. Their room is recycled, as objects come and go all through play.
template <class T>
using Members = RecycledVector<T*>;

/// A function that builds an object. No hook runs until it returns, so it sets fields freely.
using Template = std::function<void(GameObject&)>;

/// What happened to an object. Parent is told to a moved object's descendants too; Children to both parents.
enum class Change { Pose, Layer, Parent, Children };

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a transform, children and components.
class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    Tag tag = Tag::None;
    Ref<Transform> transform;
    /// Outlives Scene::Load. For top-level objects.
    bool survivesReload = false;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// Destroy has been called on it or on an ancestor, and the frame has not ended yet.
    bool Doomed() const;

    /// Null for a top-level object.
    Ref<GameObject> Parent() const;
    void SetParent(Ref<GameObject> newParent, Keep keep = Keep::WorldPose);
    /// Copy the list before a loop that adds, moves or reorders children.
    const Members<GameObject>& Children() const { return children; }
    /// Makes room for this many children, for a holder that fills up a few at a time.
    void ReserveChildren(size_t count) { children.reserve(count); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsUnder(const GameObject& ancestor) const;
    /// The names from the top down, joined by "/".
    std::string Path() const;

    /// An empty child at a local pose. Outside a template, prefer Spawn: here each Add runs its hooks at once.
    GameObject& AddChild(std::string childName, Vec3 position = {}, Vec3 euler = {});

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    /// The first component that is a T, or null. A component that has been given to Destroy no longer counts.
    template <class T>
    Ref<T> Get() const {
        for (const Component* component : components) {
            if (auto* match = dynamic_cast<T*>(Present(component))) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }
    /// Searches this object, then its descendants, active or not.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }
    /// Visits every T on this object and its descendants, active or not.
    template <class T, class Fn>
    void ForEach(Fn&& visit) const {
        for (size_t i = 0; i < components.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(Present(components[i]))) visit(*match);
        }
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEach<T>(visit);
    }
    const Members<Component>& Components() const { return components; }

private:
    friend class Scene;
    friend class Transform;
    friend Ref<GameObject> Spawn(const Template& build, Ref<GameObject> parent, Vec3 position, Quat rotation);
    friend void Destroy(Ref<GameObject> object);

    explicit GameObject(std::string objectName);

    static Component* Present(const Component* component);
    void Attach(Component* component);
    void Link(GameObject& newParent);
    void Unlink();
    void Notify(Change change);
    void NotifyDown(Change change);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void Finish();

    Transform pose;
    GameObject* parent = nullptr;
    Members<GameObject> children;   // Owned.
    Members<Component> components;  // Owned.
    Layer layer = Layer::Default;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool building = false;
    bool doomed = false;
};

/// Builds an object at a pose within `parent` (null: the world). If it is active, it has had its creation and enable
/// hooks when this returns. If the template throws, nothing is left behind.
Ref<GameObject> Spawn(const Template& build, Ref<GameObject> parent = nullptr, Vec3 position = {}, Quat rotation = {});
inline Ref<GameObject> Spawn(const Template& build, Vec3 position, Quat rotation = {}) {
    return Spawn(build, nullptr, position, rotation);
}

/// Destroys an object and its descendants at the end of the frame. Null is ignored.
void Destroy(Ref<GameObject> object);

}  // namespace sl
