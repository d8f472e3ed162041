#pragma once

#include <vector>

#include "engine/scene/Tween.h"
#include "game/world/Interactable.h"

namespace sl {

class Collider;

/// A door, with the trigger on its object as its sensor. An automatic one is open while anybody is in the sensor; a
/// manual one is tapped, though a customer who finds it shut pushes it open.
class Door : public Component {
public:
    bool automatic = true;
    bool opened = true;
    bool locked = false;
    std::vector<Tag> npcTags;

    /// Warns instead when it is locked.
    void Open();
    void Close();
    /// Does nothing to an automatic door.
    void ToggleDoor();

private:
    /// Moves the leaves to where `opened` says.
    virtual void Move() = 0;

    void Awake() override;
    void Update() override;
    bool IsCustomer(const Collider& other) const;
    void OnTriggerEnter(Collider& other);
    void OnTriggerStay(Collider& other);

    std::vector<Ref<Collider>> colliders;
};

/// Its leaves are shut at no rotation in the world, and swing `maxAngle` degrees in opposite directions.
class DoubleDoor final : public Door {
public:
    /// Blocks the doorway while it is shut.
    Ref<GameObject> collider;
    Ref<Transform> leftDoor, rightDoor;
    float maxAngle = 150;

private:
    void Move() override;
};

class SingleDoor final : public Door {
public:
    /// While it is shut, these stop people and whatever is thrown.
    Ref<GameObject> collider, colliderThrowBlock;
    Ref<Transform> leftDoor;
    float maxAngle = 150;

private:
    void Move() override;
};

/// Its leaves step out of their frame along local X, and slide apart along local Z.
class AutomaticDoubleDoor final : public Door {
public:
    Ref<Transform> leftDoor, rightDoor;
    float maxPos = 1;
    float minPos = 0.006f;

private:
    void Move() override;

    std::vector<Tween> steps;
};

/// The leaf of a manual door, for the player to tap.
class DoorMesh final : public Interactable {
public:
    Ref<Door> door;

    void OnTapped() override;

private:
    void ShowHint() override;
};

/// Hangs on a door until it is unlocked.
class DoorLockedLabel final : public Component {
public:
    Ref<Door> door;

private:
    void Update() override;
};

}  // namespace sl
