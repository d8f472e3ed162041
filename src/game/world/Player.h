#pragma once

#include <optional>

#include "game/core/Holds.h"
#include "game/hud/InteractionButton.h"

namespace sl {

class Interactable;
class Pickable;
struct RaycastHit;
struct Touch;
class StoreProperties;

/// The player's pointer and hands. Walking and looking are other components of the same object.
class Player final : public Component {
public:
    /// In front of the camera; what is carried hangs from it.
    Ref<Transform> holdTransform;
    /// What the pointer finds, and what stands in its way.
    LayerMask interactableLayers;

    Ref<Pickable> pickupObject;
    Ref<Interactable> pointingObject;
    /// Held by whatever the player is busy with, a carried object too. Nothing is pointed at meanwhile.
    Holds interacting;

    void PickUp(Pickable& object);
    /// Refuses with a warning where there is no room.
    void Throw();
    /// Ends the carrying of something that has already left the hands.
    void Release();
    /// Sets the carried object down at a position and Euler rotation, under `parent` if there is one. With `addRb` it
    /// gets a body. Returns the player's store, or null when nothing was carried.
    Ref<StoreProperties> PlaceObject(Vec3 pos, Vec3 rot, bool isKinematic, bool addRb,
                                     Ref<GameObject> parent = nullptr);
    /// Hides what is carried, for as long as any holder asks.
    void DisableFirstPersonCamera(const Object& holder, bool isDisable);

    /// `position`, or the nearest point on the way to it that leaves `clearance` before a wall.
    Vec3 ShortOfWalls(Vec3 position, float clearance) const;
    /// Where what is carried is held from.
    Vec3 Chest() const;

private:
    void Update() override;
    Ref<Interactable> FindPointed() const;
    Ref<Interactable> FindTouched(const Touch& touch) const;
    /// What the hit is on, if it can be used from where the player stands.
    static Ref<Interactable> Reached(const std::optional<RaycastHit>& hit);
    void PointAt(Ref<Interactable> object);
    bool HasRoomToThrow() const;
    /// F, or a tap, on something that needs empty hands: the player is told so.
    void RemindOfFullHands();
    void EmptyHands();

    ContextButton throwBtn;
    Holds handsHidden;
    /// The finger that landed on something that needs empty hands, and how far it has gone since.
    struct Reminder {
        int finger;
        float travel;
    };
    std::optional<Reminder> reminding;
};

}  // namespace sl
