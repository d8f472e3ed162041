/*
 * Furnishes the fire extinguisher, the rack that holds two of them, and the kit. The tank is a
 * loose object that carries its own fuel dial, foam and sound, while the rack is placeable
 * furniture with two slots. The kit gets an icon alone, drawn from the rack and two tanks in the
 * poses of those slots.
 */
#include "content/models/upkeep/ExtinguisherModels.h"
#include "content/templates/PlaceableTemplate.h"
#include "content/templates/UpkeepTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/world/FireExtinguisher.h"
#include "game/world/FireExtinguisherRack.h"

namespace sl {
namespace {

/// Just too heavy for its recoil to lift.
constexpr float kTankMass = 2.2f;
// The first slot mirrored across the middle of the rack, at the same height and depth.
constexpr Vec3 kOtherSlot = kTankRackSlot * Vec3(-1, 1, 1);
constexpr WorldSpace kDialCanvas{.size = {76, 50}};
constexpr TextStyle kDialText{.size = 32, .weight = Weight::Black, .color = Color::Hex(0x1D2B3A)};

/// Seen from behind and against flames, it has to open out early and stay white.
ParticleStyle Foam() {
    // Starts from the common spray and changes only what differs. A puff grows about ninefold,
    // from 0.12 to 1.1.
    ParticleStyle foam = ParticleStyle::Spray();
    foam.velocity.z = 5.5f;
    foam.scatter = 1;
    foam.startSize = 0.12f;
    foam.endSize = 1.1f;
    foam.startColor.a = 1;
    foam.endColor.a = 0.15f;
    return foam;
}

Text& AddDial(GameObject& tank) {
    GameObject& dial = tank.AddChild("Dial", kTankDial, {0, 180, 0});
    dial.Add<Canvas>(kDialCanvas);
    GameObject& figure = dial.AddChild("Fuel");
    figure.Add<Rect>();
    // The figure starts hidden. Setting its text is not enough to show it: its object has to be
    // activated as well.
    figure.SetActive(false);
    return figure.Add<Text>(kDialText);
}

}  // namespace

void FurnishExtinguisher(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return std::vector<IconPart>{{TankMesh().near}}; });
    item.itemTemplate = [&item](GameObject& object) {
        auto& tank = object.Add<FireExtinguisher>();
        AddModel(object, TankMesh());
        MakePickable(tank, item, kTankExtent);
        tank.canBurn = false;
        // MakePickable sets neither a mass nor a way to hold the object, so both are given here.
        tank.mass = kTankMass;
        tank.offsetPos = {0.3f, -0.66f, 0.82f};
        tank.offsetRot = {0, -5, 0};
        tank.fuelText = AddDial(object);

        GameObject& nozzle = object.AddChild("Nozzle", kTankNozzle);
        // The recoil, the foam and the sound share the nozzle, so they come from one point.
        tank.forcePos = nozzle.transform;
        tank.particle = nozzle.Add<ParticleEmitter>(Foam(), false);
        tank.spraySound = nozzle.Add<AudioSource>();
        tank.spraySound->loop = tank.spraySound->positional = true;
    };
}

void FurnishExtinguisherRack(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return std::vector<IconPart>{{TankRackMesh().near}}; });
    item.itemTemplate = [&item](GameObject& object) {
        auto& rack = object.Add<FireExtinguisherRack>();
        AddModel(object, TankRackMesh());
        MakePlaceable(rack, item, kTankRackExtent, {{TankRackMesh().near}}, Solid::OwnColliders);
        // Open at the front, so that the pointer finds the tanks.
        const Vec3 size = kTankRackExtent.Size();
        // Half the shelf's thickness up, so that its underside rests on the floor.
        object.Add<BoxCollider>(Vec3(size.x, kTankRackShelf, size.z), kUp * (kTankRackShelf / 2));
        // Flush with the rear of the extent. With a depth of 0.4 and a back 0.04 thick, the centre
        // is at z = -0.18 and the panel runs from -0.2 to -0.16.
        object.Add<BoxCollider>(Vec3(size.x, size.y, kTankRackBack), Vec3(0, size.y, kTankRackBack - size.z) / 2.f);
        rack.tapRequired = rack.canBurn = false;
        rack.pos1 = object.AddChild("Slot1", kTankRackSlot, kTankRackTurn).transform;
        rack.pos2 = object.AddChild("Slot2", kOtherSlot, kTankRackTurn).transform;
    };
}

void FurnishExtinguisherKit(ItemSO& item) {
    item.itemIcon = MeshIcon([] {
        return std::vector<IconPart>{{TankRackMesh().near},
                                     PartAt(TankMesh().near, kTankRackSlot, kTankRackTurn),
                                     PartAt(TankMesh().near, kOtherSlot, kTankRackTurn)};
    });
}

}  // namespace sl
