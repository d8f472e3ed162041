/*
 * Holds the setup that loose objects and furniture share. MakePlaceable runs MakePickable and then
 * adds what furniture needs: an obstacle for navigation, the pose in the hands, the layers for
 * placing and a recipe for the ghost. Both expect the component to be on its object already, and
 * both keep a pointer to the item, which must outlive the object. A template that wants other
 * values sets them after the call.
 */
#include "content/templates/PlaceableTemplate.h"

#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/core/ItemSO.h"
#include "game/core/Layers.h"
#include "game/world/Dummy.h"
#include "game/world/Placeable.h"

namespace sl {

namespace {

/// The longest side of furniture in the hands, and where its middle is.
constexpr float kMiniatureSize = 0.3f;
constexpr Vec3 kMiniatureSpot{-0.26f, -0.25f, 0.8f};
constexpr Vec3 kMiniatureTurn{0, 140, 0};
constexpr float kFurnitureMass = 3;
/// The ghost's box is this much smaller all round, so that pieces can stand side by side and against a wall.
constexpr float kGhostSlack = 0.012f;

void BuildGhost(GameObject& object, const Bounds& extent, const std::vector<IconPart>& parts) {
    object.name = "Ghost";
    auto& dummy = object.Add<Dummy>();
    for (const IconPart& part : parts) {
        // Only the position and the rotation are taken from the pose, so a part must not rely on a
        // scale in it.
        GameObject& piece = object.AddChild("Part", part.pose[3]);
        piece.transform->SetLocalRotation(glm::quat_cast(part.pose));
        dummy.renderers.push_back(piece.Add<MeshRenderer>(part.mesh, GhostMaterial()));
    }
    dummy.checkBox = object.AddChild("CheckBox", extent.Center()).transform;
    // The slack comes off both sides, hence twice: a piece 1 wide is checked as 0.976.
    dummy.checkBox->SetLocalScale(extent.Size() - 2 * kGhostSlack);
}

// One mesh for all markers, built on first use. It is a unit box standing on y = 0, so a marker's
// scale is its size.
const MeshPtr& MarkerMesh() {
    static const MeshPtr mesh = [] {
        constexpr Color kGlow = Color::Hex(0x2BD98F);
        constexpr float kEdge = 0.03f;
        MeshBuilder m;
        // Slightly above the floor, so that the two don't flicker through each other.
        m.Glow(1).Paint(kGlow.WithAlpha(0.45f)).Plane({0, 0.01f, 0}, {1, 1});
        m.Paint(kGlow.WithAlpha(0.14f)).Box({0, 0.5f, 0}, Vec3(1), face::kBottom).Paint(kGlow);
        // Each quarter turn adds an upright, a top edge and a bottom edge, which makes the box's
        // 12 edges after four.
        for (int side = 0; side < 4; ++side) {
            m.Push({}, {0, side * 90.f, 0}).Box({0.5f, 0.5f, 0.5f}, {kEdge, 1, kEdge});
            m.Box({0, 1, 0.5f}, {1, kEdge, kEdge}).Box({0, kEdge, 0.5f}, {1, kEdge, kEdge}).Pop();
        }
        return m.Build();
    }();
    return mesh;
}

}  // namespace

void MakePickable(Pickable& pickable, const ItemSO& item, const Bounds& extent, Solid solid) {
    GameObject& object = *pickable.gameObject;
    object.name = item.serializationKey;
    object.SetLayer(layer::kPickable);
    if (solid == Solid::Box) object.Add<BoxCollider>(extent.Size(), extent.Center());
    pickable.itemData = &item;
    pickable.outline = object.Add<Outline>();
    pickable.outline->SetEnabled(false);
    pickable.footing = object.AddChild("Footing", Flat(extent.Center()));
    pickable.footing->Add<ContactShadow>(Vec2(extent.Size().x, extent.Size().z), ContactShadow::Shape::Box);
}

void MakePlaceable(Placeable& piece, const ItemSO& item, const Bounds& extent, std::vector<IconPart> ghost,
                   Solid solid) {
    MakePickable(piece, item, extent, solid);
    piece.gameObject->Add<NavMeshObstacle>();
    piece.pickUpOnTap = false;
    piece.holdRequired = true;
    piece.mass = kFurnitureMass;

    const Vec3 size = extent.Size();
    // Shrinks the longest side to kMiniatureSize: a piece 2 high gets a scale of 0.15. The extent
    // needs at least one side above zero.
    piece.carriedScale = kMiniatureSize / std::max({size.x, size.y, size.z});
    piece.offsetRot = kMiniatureTurn;
    // The offset places the origin, which is on the floor, so the turned and scaled centre is
    // subtracted to bring the middle to the spot. With the centre 1 up and a scale of 0.15, y
    // becomes -0.25 - 0.15 = -0.4.
    piece.offsetPos = kMiniatureSpot - Euler(kMiniatureTurn) * extent.Center() * piece.carriedScale;

    piece.raycastLayer = {layer::kGround, layer::kWall, layer::kDefault};
    piece.placingAreaLayer = layer::kPlacingArea;
    // Unlike the ray's layers, these include kPickable, the layer that MakePickable gives to
    // furniture and loose objects, so they count as being in the way.
    piece.collisionCheckingLayer = {layer::kWall, layer::kDefault, layer::kPickable, layer::kInteractable,
                                    layer::kNoCollision};
    // Copies the extent and takes over the parts, because the ghost is built after this call has
    // returned.
    piece.dummyObject = [extent, parts = std::move(ghost)](GameObject& object) { BuildGhost(object, extent, parts); };
}

IconPart PartAt(MeshPtr mesh, Vec3 position, Vec3 euler) {
    // Writing the position into the last column gives the same matrix as turning first and moving
    // second.
    Mat4 pose = glm::mat4_cast(Euler(euler));
    pose[3] = Vec4(position, 1);
    return {std::move(mesh), nullptr, pose};
}

MeshRenderer& AddModel(GameObject& object, const DetailedMesh& model) {
    auto& renderer = object.Add<MeshRenderer>(model.near);
    renderer.farMesh = model.far;
    return renderer;
}

GameObject& AddTargetMarker(GameObject& parent, Vec3 size) {
    GameObject& marker = parent.AddChild("Marker");
    marker.SetActive(false);
    marker.transform->SetLocalScale(size);
    marker.Add<MeshRenderer>(MarkerMesh(), GlassMaterial());
    return marker;
}

}  // namespace sl
