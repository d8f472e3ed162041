/*
 * Keeps the tree of objects and tells components when something about their object changes. A
 * change of parent or of activity first updates the tree, then runs hooks from a separate list,
 * because hooks may change the tree again. Destroy merely marks and queues an object; Finish later
 * runs the last hooks, and the destructor frees the memory.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScratchLists.h"

namespace sl {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    transform = pose;
    pose.gameObject = this;
}

// Runs no hooks and does not leave the parent's list, so Finish and Unlink have to come first when
// a single object is deleted.
GameObject::~GameObject() {
    for (GameObject* child : children) delete child;
    for (Component* component : components) delete component;
}

void GameObject::SetLayer(Layer newLayer) {
    if (newLayer == layer) return;
    layer = newLayer;
    Notify(Change::Layer);
}

void GameObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

bool GameObject::Doomed() const {
    return doomed || (parent && parent->Doomed());
}

// Top-level objects hang from the scene's root, which has no parent itself. That root is hidden
// here and shows up as null.
Ref<GameObject> GameObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void GameObject::SetParent(Ref<GameObject> newParent, Keep keep) {
    GameObject& target = newParent ? *newParent : Scene::Current().Root();
    if (&target == parent) return;
    // IsUnder is also true for the object itself, so this refuses both a loop and an object as its
    // own parent.
    if (target.IsUnder(*this)) throw std::logic_error(name + " cannot become its own descendant");
    // Read before the move, as the world pose depends on the old parent.
    const Vec3 position = pose.Position(), scale = pose.LossyScale();
    const Quat rotation = pose.Rotation();
    Unlink();
    Link(target);
    if (keep == Keep::WorldPose) {
        pose.SetPose(position, rotation);
        // World scale 2 under a parent of scale 4 gives a local scale of 0.5. A parent scale of
        // zero gives no finite result, and the local scale then stays as it was.
        if (const Vec3 local = scale / target.pose.LossyScale(); IsFinite(local)) {
            // Rounding must not make an object that changes hands often grow or shrink.
            if (glm::distance(local, pose.LocalScale()) > 1e-4f) pose.SetLocalScale(local);
        }
    }
    NotifyDown(Change::Parent);
    // The new parent may differ in activity from the old one, so hooks can run here, after pose
    // and links are settled.
    RefreshActive();
}

int GameObject::SiblingIndex() const {
    return int(std::ranges::find(parent->children, this) - parent->children.begin());
}

// The object is taken out first, so the index counts among the others: with three siblings in all,
// 9 is clamped to 2, the last place, and -1 to 0.
void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    parent->Notify(Change::Children);
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::string GameObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

GameObject& GameObject::AddChild(std::string childName, Vec3 position, Vec3 euler) {
    auto* child = new GameObject(std::move(childName));
    child->pose.localPosition = position;
    if (euler != Vec3()) child->pose.localRotation = Euler(euler);
    // Copied directly, without hooks, since a new object has no components yet.
    child->activeInHierarchy = activeInHierarchy;
    child->Link(*this);
    return *child;
}

Component* GameObject::Present(const Component* component) {
    return component->doomed ? nullptr : const_cast<Component*>(component);
}

// On an active object Awake, and OnEnable if enabled, run before this returns. On an inactive one
// both calls do nothing until RefreshActive comes by.
void GameObject::Attach(Component* component) {
    components.push_back(component);
    component->gameObject = this;
    component->transform = transform;
    component->Wake();
    component->Refresh();
}

void GameObject::Link(GameObject& newParent) {
    parent = &newParent;
    parent->children.push_back(this);
    pose.parent = &parent->pose;
    pose.MarkStale();
    parent->Notify(Change::Children);
}

void GameObject::Unlink() {
    std::erase(parent->children, this);
    parent->Notify(Change::Children);
    parent = nullptr;
}

void GameObject::Notify(Change change) {
    for (Component* component : components) {
        if (component->live) component->OnChanged(change);
    }
}

void GameObject::NotifyDown(Change change) {
    Notify(change);
    for (GameObject* child : children) child->NotifyDown(change);
}

void GameObject::RefreshActive() {
    // The whole subtree changes state before any hook sees it.
    static ScratchLists<Component*> lists;
    // Hooks may call SetActive and come back here while this list is being walked, so each call
    // leases a list.
    const ScratchLists<Component*>::Lease lease(lists);
    std::vector<Component*>& affected = lease.list;
    PropagateActive(affected);
    // Two passes, so that every Awake in the subtree precedes the first OnEnable.
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->Refresh();
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !building && (!parent || parent->activeInHierarchy);
    // Descendants depend on this object's state, so if it is unchanged they are too. A child
    // switched off by itself thus stays off, with all below it, when its parent is activated.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (Component* component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (GameObject* child : children) child->PropagateActive(affected);
}

void GameObject::Finish() {
    // By index, because a hook may add components and move the list's storage.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Finish();
    // A hook may have rescued a child by giving it another parent.
    static ScratchLists<GameObject*> lists;
    const ScratchLists<GameObject*>::Lease lease(lists);
    lease.list.assign(children.begin(), children.end());
    for (GameObject* child : lease.list) {
        if (child->parent == this) child->Finish();
    }
}

Ref<GameObject> Spawn(const Template& build, Ref<GameObject> parent, Vec3 position, Quat rotation) {
    GameObject& object = (parent ? *parent : Scene::Current().Root()).AddChild("Object", position);
    object.pose.SetLocalRotation(rotation);
    // While this is set the object counts as inactive, so components added by the template stay
    // asleep and children start inactive too.
    object.building = true;
    object.activeInHierarchy = false;
    try {
        build(object);
    } catch (...) {
        // The building flag stays set, so the half-built object cannot become active while it
        // waits to be removed.
        Destroy(object);
        throw;
    }
    object.building = false;
    object.RefreshActive();
    return object;
}

void Destroy(Ref<GameObject> object) {
    if (!object || object->doomed) return;
    object->doomed = true;
    Scene::Current().doomedObjects.push_back(object);
}

}  // namespace sl
