/*
 * Records a model once and places it any number of times. The constructor runs the model function,
 * which fills one mesh builder per material and lists solids and lamps, then bakes the builders
 * into meshes. Place turns these into renderers, colliders and lamps under a game object, with
 * floor and wall materials chosen by the caller.
 */
#include "content/level/SetPiece.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/level/DecorArt.h"
#include "content/level/Layout.h"
#include "content/level/StreetArt.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"

namespace sl {
namespace {

constexpr Color kShadow = Color::Hex(0x1B1726);
/// What begins above this is walked under.
constexpr float kHeadroom = 2;

}  // namespace

SetPiece::SetPiece(const std::function<void(SetPiece&)>& model) {
    brick.Tile(kBrickRepeat);
    paving.Tile(kPavingRepeat);
    floor.Tile(kFloorRepeat);
    wall.Tile(layout::kCeiling);
    model(*this);
    for (size_t i = 0; i < kMaterials; ++i) {
        MeshBuilder& builder = *Builders()[i];
        // A material that was not used keeps a null mesh, which Place skips.
        if (builder.TriangleCount() > 0) meshes[i] = builder.Build();
        builder = {};
    }
}

void SetPiece::At(Vec3 position, float yaw, const std::function<void()>& model) {
    const Mat4 outer = frame;
    // `frame` moves solids and lamps while the builders' own stacks move vertices, so both must
    // change together. Calls can nest.
    frame = glm::translate(frame, position) * glm::mat4_cast(Euler(0, yaw, 0));
    for (MeshBuilder* builder : Builders()) builder->Push(position, {0, yaw, 0});
    model();
    for (MeshBuilder* builder : Builders()) builder->Pop();
    frame = outer;
}

void SetPiece::Solid(Vec3 from, Vec3 to, Layer solidLayer) {
    // The corners may come in any order. Place adds the box unrotated, so only quarter turns keep
    // its exact shape.
    blocks.push_back({Bounds{glm::min(from, to), glm::max(from, to)}.Transformed(frame), solidLayer});
}

void SetPiece::Light(Vec3 position, float radius, float halo) {
    lamps.push_back({frame * Vec4(position, 1), radius, halo});
}

void SetPiece::Shadow(Vec3 a, Vec3 b, Vec3 spread, float strength) {
    const size_t first = glass.Mark();
    glass.Push().Paint(kShadow).Grid(a, b - a, spread, {0, 1}, {0, 0.35f, 1}).Pop();
    constexpr float kFalloff[] = {1, 0.35f, 0};
    int index = 0;
    // Vertices come in pairs, one pair per row of the grid, hence the halved index. With strength
    // 0.2 the rows get 0.2, 0.07 and 0. Another row would need another falloff value.
    glass.Edit([&](Vertex& vertex) { vertex.color = kShadow.WithAlpha(strength * kFalloff[index++ / 2]); }, first);
}

void SetPiece::RoundShadow(Vec3 center, float radius, float strength) {
    constexpr int kSides = 10;
    const size_t first = glass.Mark();
    glass.Lathe(center + kUp * 0.012f, {{radius, 0}, {0, 0}}, kSides);
    int index = 0;
    glass.Edit([&](Vertex& vertex) { vertex.color = kShadow.WithAlpha(index++ > kSides ? strength : 0); }, first);
}

void SetPiece::Place(GameObject& object, const ShopSurfaces& surfaces) const {
    // The order must match that of Builders(), as meshes and materials pair up by index.
    const MaterialPtr materials[kMaterials] = {PlainMaterial(), BrickMaterial(), PavingMaterial(), SignsMaterial(),
                                               GlassMaterial(), surfaces.floor,  surfaces.wall};
    for (size_t i = 0; i < kMaterials; ++i) {
        if (meshes[i]) object.Add<MeshRenderer>(meshes[i], materials[i]).SetStatic();
    }
    for (const Block& block : blocks) {
        GameObject& solid = object.AddChild("Solid", block.box.Center());
        solid.SetLayer(block.layer);
        solid.Add<BoxCollider>(block.box.Size());
        // The piece of wall over a door starts at 2.3, so it does not block the path through the
        // doorway.
        if (block.box.min.y > kHeadroom) solid.Add<NavMeshIgnore>();
    }
    for (const LampSpot& spot : lamps) {
        Lamp& lamp = object.AddChild("Lamp", spot.position).Add<Lamp>();
        lamp.radius = spot.radius;
        lamp.halo = spot.halo;
    }
}

}  // namespace sl
