#pragma once

#include "game/hud/InteractionButton.h"
#include "game/world/Pickable.h"

namespace sl {

class AudioSource;
class FireExtinguisherRack;
class ParticleEmitter;
class Text;

/// A tank with a valve. While that is open it sprays, wherever it is: let go, it skids about on its own recoil.
class FireExtinguisher final : public Pickable {
public:
    Ref<ParticleEmitter> particle;
    /// The nozzle.
    Ref<Transform> forcePos;
    /// Shown while it is carried.
    Ref<Text> fuelText;
    Ref<AudioSource> spraySound;
    /// Seconds of spray left. It is never refilled.
    float maxFuel = 100;
    /// The rack that it hangs in sets this.
    Ref<FireExtinguisherRack> rack;

    bool IsOpened() const { return isOpened; }
    /// An empty tank stays closed.
    void SetValve(bool open);
    /// Hangs it in the rack that it is aimed at.
    void PutTank();

    void Picked(Player& player) override;
    void PickableUpdate() override;
    void Dropped() override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    void OnStart() override;
    void Update() override;
    void Recoil();
    void Spray();
    /// What the recoil pushes: the tank, or its rack.
    Pickable& Mount();
    /// Lets the mount slide while a tank is driving it.
    void UpdateGrip();

    ContextButton valveBtn, putBtn;
    Ref<FireExtinguisherRack> pointingObject;
    Vec3 hitpoint;
    int shownFuel = -1;
    bool isOpened = false;
};

}  // namespace sl
