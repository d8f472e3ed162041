#pragma once

#include <optional>

#include "engine/scene/Tween.h"
#include "game/world/IBurnable.h"
#include "game/world/Interactable.h"

namespace sl {

class ItemSO;
class Player;
class Rigidbody;
class StoreProperties;
class TrashBin;
struct PhysicsMaterial;

/// Lets another component of a pickable's object refuse a pick-up. A refusal shows its own message.
class PickableAddOn : public Component {
public:
    virtual bool VerifyPick() { return true; }
};

/// Something that the player can carry and throw, that burns, and that the world save holds.
///
/// Its solid colliders are on its own object, whose layer says what it is doing: Pickable at rest or in flight,
/// FirstPerson while carried, NoCollision while being set down. Pickables that it holds follow suit by themselves.
class Pickable : public Interactable, public IBurnable {
public:
    const ItemSO* itemData = nullptr;
    bool canBurn = true;
    /// The seconds of fire that it survives.
    float maxHealth = 100;
    /// Otherwise a hold picks it up.
    bool pickUpOnTap = true;
    /// Fire and the bin may destroy it.
    bool destroyable = true;
    bool canSave = true;
    /// Its pose at the player's hold point; the rotation is in Euler degrees.
    Vec3 offsetPos, offsetRot;
    /// Furniture shrinks in the hands, so that it does not fill the view.
    float carriedScale = 1;
    /// Kilograms.
    float mass = 1;
    std::optional<Vec3> centerOfMass;
    /// What it has only while it is out of the hands, such as a shadow. May be null.
    Ref<GameObject> footing;

    Event<> picked, dropped;
    Ref<Player> picker;
    bool isPicking = false;
    float health = 0;
    /// Its physics body, when it has one.
    Ref<Rigidbody> rb;

    /// Lets it fall, or with `isKinematic` stand, adding a body when it has none.
    Rigidbody& GiveBody(bool isKinematic = false);
    void RemoveBody();
    /// Of its own colliders.
    void SetMaterial(const PhysicsMaterial& material);
    /// A loose pickable is listed in the database, and saved by itself. A holder says false while it holds this one,
    /// and saves it in its own record. May be called before the first frame.
    void SetLoose(bool isLoose);
    /// Glides to a pose in the world, touching nothing on the way. It belongs to `parent`, which may be null, and its
    /// record holds that pose, from the start.
    void SetDown(Vec3 position, Quat rotation, Ref<GameObject> parent);
    /// Shrinks to nothing, touching nothing and no longer saved. Then it runs `last` and is destroyed.
    void Vanish(Callback<> last = {});

    virtual bool VerifyPick();
    // The player calls these: carrying begins, each frame of it, the throw, and the end however it came.
    virtual void Picked(Player& player);
    virtual void PickableUpdate();
    virtual void OnThrow();
    virtual void Dropped();
    /// Just before a bin destroys it.
    virtual void OnRecyled() {}

    void OnTapped() override;
    void OnHeld() override;

    void Burn() override;
    void Extinguish() override { health = maxHealth; }
    bool IsBurning() const override;
    Ref<GameObject> GetObject() const override { return gameObject; }
    void OnFireAlert(bool alert) override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

protected:
    static constexpr float kVanishSeconds = 0.5f;
    /// Where the button that puts a tool back into its holder goes.
    static constexpr int kPutSlot = 2;

    void OnStart() override;
    void OnOnDestroy() override;
    void ShowHint() override;

    /// Takes it out of the hold point at its full size, on the player's side of any wall.
    void LeaveHands();
    /// Into the bin if one is aimed at, and otherwise along `forward`.
    void ThrowAlong(Vec3 forward);
    /// Sets it down from the hands, into a slot of its holder.
    void PutInto(Transform& slot);
    /// A store's index as the records hold it.
    static int StoreID(Ref<StoreProperties> store);

    /// Moves the highlight of an aim from `aimed` to `target`, which takes its place. Either may be null.
    template <class T>
    static void ShiftHighlight(Ref<T>& aimed, Ref<T> target) {
        if (aimed && aimed != target) aimed->Highlight(false);
        if (target) target->Highlight(true);
        aimed = target;
    }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void PickUpIfAllowed();
    void OnSetDown();
    void SetSolidLayer(Layer solidLayer);
    Pose PoseOutOfHands() const;
    /// Where it would be if everything in progress ended now.
    Pose RestingPose() const;

    /// The bin that it is aimed at while it is carried.
    Ref<TrashBin> trashBin;
    bool loose = true;
    Tween settingDown;
    /// Of `settingDown`, within its parent.
    Pose destination;
};

}  // namespace sl
