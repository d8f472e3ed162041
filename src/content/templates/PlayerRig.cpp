#include "content/templates/PlayerRig.h"

#include "content/level/Layout.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/core/Layers.h"
#include "game/core/PCBuildManager.h"
#include "game/core/SceneReferences.h"
#include "game/world/CameraController.h"
#include "game/world/Player.h"
#include "game/world/PlayerMovement.h"
#include "game/world/SwayNBobScript.h"

namespace sl {
namespace {

constexpr float kEyeHeight = 1.62f;
constexpr float kFieldOfView = 60;

/// Rises quickly to 1 and dies away by the end of a jump or a landing.
float Jolt(float time) {
    const float t = Clamp01(time / SwayNBobScript::kCurveEnd);
    return std::sin(kPi * std::sqrt(t)) * (1 - t);
}

/// A slight rise and fall with each stride. It never turns, so that the pointer stays where it is put.
void AddHeadBob(GameObject& head, FirstPersonCharacter& character) {
    auto& bob = head.Add<SwayNBobScript>();
    bob.character = character;
    bob.step = bob.smoothRot = 0;
    bob.travelLimit = {};
    bob.bobLimit = {0.003f, 0.009f, 0};
    bob.landPos = [](float time) { return kUp * -0.1f * Jolt(time); };
}

/// What is carried trails the turns and rocks with the steps.
void AddHandSway(GameObject& hands, FirstPersonCharacter& character) {
    auto& sway = hands.Add<SwayNBobScript>();
    sway.character = character;
    sway.rotationStep = 1.5f;
    sway.maxRotationStep = 3.5f;
    sway.travelLimit.y = 0.01f;
    sway.jumpPos = sway.landPos = [](float time) { return kUp * -0.06f * Jolt(time); };
    sway.jumpRot = sway.landRot = [](float time) { return kRight * Jolt(time); };
    sway.jumpRotExageration = 3;
    sway.landRotExageration = 5;
}

}  // namespace

void BuildPlayer(GameObject& root, SceneReferences& refs) {
    GameObject& body = root.AddChild("Player", layout::kPlayerStart.position);
    body.SetLayer(layer::kPlayer);
    body.tag = tag::kPlayer;
    GameObject& view = body.AddChild("CameraTarget", kUp * kEyeHeight, kUp * layout::kPlayerStart.yaw);
    GameObject& head = view.AddChild("Camera");
    GameObject& hands = head.AddChild("HoldPoint");

    auto& movement = body.Add<PlayerMovement>();
    movement.cameraTransform = view.transform;
    // A queue that runs close by furniture would otherwise wall the player off from the till.
    movement.yielding = layer::kNPC;
    body.Add<Bystander>();

    auto& look = body.Add<CameraController>();
    look.cameraTarget = view;
    look.targetYaw = layout::kPlayerStart.yaw;

    auto& camera = head.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    body.Add<PCBuildManager>().virtualCamera = camera;
    Scene::Get<MainCamera>().firstPersonLayers = layer::kFirstPerson;
    AddHeadBob(head, movement);
    AddHandSway(hands, movement);

    auto& player = body.Add<Player>();
    player.holdTransform = hands.transform;
    player.interactableLayers = {layer::kPickable, layer::kInteractable, layer::kWall, layer::kDefault};
    refs.player = player;
}

}  // namespace sl
