/*
 * Makes the pictures of decorations by building small 3D scenes and rendering them with MeshIcon.
 * Alone gathers the parts of the bare thing for the icon, and InPlace sets it in surroundings for
 * the preview, reusing Alone where a patch of floor is setting enough. LookCount takes its numbers
 * from the same lists that the scenes index, and LoadDecorations uses it to refuse a look that has
 * no art.
 */
#include "content/level/DecorPictures.h"

#include "content/level/DecorArt.h"
#include "content/level/Layout.h"
#include "content/level/Palette.h"
#include "content/level/StreetProps.h"
#include "content/models/furniture/CheckoutModel.h"
#include "content/models/furniture/ShelfModel.h"
#include "content/models/people/Sculptor.h"
#include "engine/render/MeshIcon.h"

namespace sl {
namespace {

using namespace palette;
using Parts = std::vector<IconPart>;

constexpr int kPreviewPixels = 640;
constexpr float kWallHeight = layout::kCeiling;

// A part without a texture gets a null material and shows just the colours painted into its mesh.
void Add(Parts& parts, const MeshBuilder& m, const TexturePtr& texture = nullptr) {
    parts.push_back({m.Build(), texture ? MakeMaterial({.texture = texture}) : nullptr});
}

void AddFloor(Parts& parts, int look, float side) {
    // The slab's top is at height 0, where the textured plane lies, so that face is left out to
    // keep the two from flickering through each other.
    Add(parts, MeshBuilder().Paint(kStone).Box({0, -0.1f, 0}, {side, 0.2f, side}, face::kTop));
    // Indexing with at() makes a look beyond the list throw instead of reading past its end.
    Add(parts, MeshBuilder().Tile(kFloorRepeat).Plane({}, Vec2(side)), FloorTextures().at(look));
}

/// Stands `back` behind the origin, once the frame has been turned by `yaw`.
void AddWall(Parts& parts, int look, float width, float back, float yaw) {
    MeshBuilder body, covering;
    body.Push({}, {0, yaw, 0}).Paint(kStone);
    // The front face is left out because the covering lies in exactly that plane.
    body.Span({-width / 2, 0, -back - 0.15f}, {width / 2, kWallHeight, -back}, face::kFront);
    // A skirting board, 13 cm high, that stands 3 cm out from the covering.
    body.Paint(kCream).Span({-width / 2, 0, -back}, {width / 2, 0.13f, 0.03f - back});
    covering.Push({}, {0, yaw, 0})
        .Glow(0.7f)
        .Tile(kWallHeight)
        .Panel({0, kWallHeight / 2, -back}, {width, kWallHeight});
    Add(parts, body);
    Add(parts, covering, WallTextures().at(look));
}

void AddCorner(Parts& parts, int floor, int wall, float side) {
    AddFloor(parts, floor, side);
    // Both walls stand half a side from the middle, on the edges of the floor: with a side of 4,
    // they are 2 m away, one at the back and one to the left.
    for (const float yaw : {0.f, 90.f}) AddWall(parts, wall, side, side / 2, yaw);
}

void AddPlant(Parts& parts, Vec3 at) {
    MeshBuilder m;
    m.Paint(0xC9744D).Cone(at, 0.2f, 0.28f, 0.45f);
    props::Foliage(m, at + kUp * 0.85f, {0.42f, 0.5f, 0.42f}, kLeaf);
    Add(parts, m);
}

void AddBanner(Parts& parts, int look, float height) {
    // The board's front is at -0.08 + 0.07 = -0.01, a centimetre behind the painted panel, and it
    // shows as a border of 7 cm all round.
    Add(parts, MeshBuilder().Paint(kCream).BevelBox({0, height, -0.08f}, {kBannerSize + 0.14f, 0.14f}, 0.03f));
    parts.push_back({MeshBuilder().Panel({0, height, 0}, kBannerSize, {}).Build(), BannerMaterials().at(look)});
}

void AddEntrance(Parts& parts) {
    MeshBuilder m;
    m.Paint(kDeepBrand).Span({-3.2f, 0, -0.6f}, {3.2f, 4.5f, -0.15f});
    m.Paint(kStone)
        .Span({-3.4f, -0.2f, -0.6f}, {3.4f, 0, 1.2f})
        .Paint(kCream)
        .Box({0, 4.55f, -0.3f}, {6.7f, 0.16f, 0.8f});
    m.Paint(0xBFE3F0).Mirror([&] {
        // The first panel runs from 0.04 to 1.04, so with its mirror image it makes a double door
        // with a gap of 8 cm. The second makes a window on either side. Both lie a centimetre in
        // front of the wall.
        m.Panel({0.54f, 1.2f, -0.14f}, {1, 2.3f}).Panel({2.05f, 1.45f, -0.14f}, {1.7f, 1.8f});
    });
    Add(parts, m);
    for (const float x : {-2.6f, 2.6f}) AddPlant(parts, {x, 0, 0.5f});
}

void AddCounter(Parts& parts, int look) {
    parts.push_back({CheckoutMesh().near});
    parts.push_back({CheckoutPanelsMesh(), MakeMaterial({.texture = CheckoutTextures().at(look)})});
}

Parts Alone(DecorKind kind, int look) {
    Parts parts;
    switch (kind) {
        // One repeat of the texture wide, so the icon shows the whole pattern once; the wall below
        // does the same with its own height.
        case DecorKind::Floor: AddFloor(parts, look, kFloorRepeat); break;
        case DecorKind::Wall: AddWall(parts, look, kWallHeight, 0, 0); break;
        case DecorKind::Shelves: parts.push_back({ShelfMesh(2, look).near}); break;
        case DecorKind::Sign: AddBanner(parts, look, 0); break;
        case DecorKind::Uniform:
            parts.push_back({Sculptor::Sculpt(InUniform(CustomerLook(0, look), look), MeshDetail::Near)});
            break;
        case DecorKind::Checkout: AddCounter(parts, look); break;
    }
    return parts;
}

Parts InPlace(DecorKind kind, int look) {
    Parts parts;
    if (kind == DecorKind::Sign) {
        AddEntrance(parts);
        AddBanner(parts, look, layout::kNameSign.y);
    } else if (kind == DecorKind::Floor || kind == DecorKind::Wall) {
        // The surface that is not being shown takes look 0, the one a new store starts with.
        AddCorner(parts, kind == DecorKind::Floor ? look : 0, kind == DecorKind::Wall ? look : 0, 4);
        AddPlant(parts, {-1.5f, 0, -1.5f});
    } else {
        // Replaces the whole list, so the floor has to be added afterwards.
        parts = Alone(kind, look);
        AddFloor(parts, 0, kind == DecorKind::Uniform ? 1 : 2.4f);
    }
    return parts;
}

}  // namespace

int LookCount(DecorKind kind) {
    switch (kind) {
        case DecorKind::Floor: return int(FloorTextures().size());
        case DecorKind::Wall: return int(WallTextures().size());
        case DecorKind::Shelves: return shelf::kSkins;
        case DecorKind::Sign: return int(BannerMaterials().size());
        case DecorKind::Uniform: return kUniforms;
        case DecorKind::Checkout: return int(CheckoutTextures().size());
    }
    // Reached only by a value outside the enumeration; with a count of 0, LoadDecorations would
    // refuse it.
    return 0;
}

Sprite DecorIcon(DecorKind kind, int look) {
    // A flat floor seen from 16 degrees would shrink to about 28% of its depth; from 50 degrees
    // about 77% is left. The lambda copies its arguments, so it does not depend on this call still
    // being active.
    return MeshIcon([=] { return Alone(kind, look); }, {.size = 256, .pitch = kind == DecorKind::Floor ? 50.f : 16.f});
}

Sprite DecorPreview(DecorKind kind, int look) {
    // The sign is seen more nearly from the front than the others, so that its long face is less
    // foreshortened.
    const IconView view{.size = kPreviewPixels,
                        .yaw = kind == DecorKind::Sign ? 14.f : 35.f,
                        .pitch = kind == DecorKind::Floor ? 34.f : 16.f};
    return MeshIcon([=] { return InPlace(kind, look); }, view);
}

}  // namespace sl
