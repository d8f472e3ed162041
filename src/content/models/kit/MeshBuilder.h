#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace sl {

/// A part of a texture, from its top left corner to its bottom right.
struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    Vec2 At(Vec2 fraction) const { return min + (max - min) * fraction; }
};

/// The faces of a box, as bits, for leaving out those that nobody sees.
namespace face {
inline constexpr int kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kBack = 16, kFront = 32;
}

/// Models a mesh out of simple shapes. Each shape takes the finish and the frame that are current when it is added:
///
///     MeshBuilder m;
///     m.Paint(0x12877A).Gloss(0.4f).BevelBox({0, 0.5f, 0}, {1, 1, 0.6f}, 0.02f);
///     m.Push({0, 1, 0}, {0, 45, 0}).Paint(kWhite).Cylinder({}, 0.1f, 0.3f).Pop();
///     return m.ShadeByHeight(0, 0.4f).Build();
class MeshBuilder {
public:
    // The finish. Amounts run from 0 to 1.
    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(uint32_t rgb) { return Paint(Color::Hex(rgb)); }
    MeshBuilder& Glow(float amount);
    MeshBuilder& NightGlow(float amount);
    MeshBuilder& Gloss(float amount);
    MeshBuilder& Joint(int joint);
    /// Whether curved shapes and bevels are shaded as curves (the default) or as facets.
    MeshBuilder& Smooth(bool smooth = true);
    /// The texture coordinate of shapes that are given none: point it at a white patch of the material's texture.
    MeshBuilder& Swatch(Vec2 uv);
    /// Projects a repeating texture onto those shapes instead, along the nearest axis, one repeat to `metres`.
    MeshBuilder& Tile(float metres);

    /// Enters a frame within the current one. Pop leaves it, and brings back the finish that Push found.
    MeshBuilder& Push(Vec3 position = {}, Vec3 euler = {}, Vec3 scale = Vec3(1));
    MeshBuilder& Pop();
    /// Runs `shapes` twice: as it is, and reflected in the frame's X.
    MeshBuilder& Mirror(const std::function<void()>& shapes);
    /// Copies another mesh into the frame. It keeps its own finish, but follows the current joint if one is set.
    MeshBuilder& Append(const Mesh& other);

    // Flat shapes, seen from one side. Corners go clockwise as seen from there, beginning at the top left.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv);
    /// An upright rectangle that faces +Z; its picture reads the right way round from there.
    MeshBuilder& Panel(Vec3 center, Vec2 size);
    MeshBuilder& Panel(Vec3 center, Vec2 size, UvRect uv);
    /// A level rectangle (X by Z) that faces up, cut into cells to give Shade something to work on.
    MeshBuilder& Plane(Vec3 center, Vec2 size, int columns = 1, int rows = 1);
    /// A sheet through `origin + across * a + down * d` for every a of `acrossCuts` and d of `downCuts`, both rising.
    /// `across` and `down` are right and down for whoever sees it.
    MeshBuilder& Grid(Vec3 origin, Vec3 across, Vec3 down, const std::vector<float>& acrossCuts,
                      const std::vector<float>& downCuts);
    /// Faces up.
    MeshBuilder& Disc(Vec3 center, float radius, int sides = 12);

    /// 12 triangles, less the `omit`ted faces (face::kBottom | face::kBack; the front is +Z).
    MeshBuilder& Box(Vec3 center, Vec3 size, int omit = 0);
    /// The box between two opposite corners.
    MeshBuilder& Span(Vec3 from, Vec3 to, int omit = 0);
    /// 44 triangles.
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
    /// An outline in X and Y, concave or not and in either direction, given a `depth` along Z about `center`.
    MeshBuilder& Extrude(Vec3 center, std::vector<Vec2> outline, float depth);

    // Round shapes stand on `base`, along +Y.
    /// Turns a profile of (radius, height) points, listed from the bottom up the outside. Sharp corners stay sharp;
    /// an end is closed by a point of radius 0.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 12);
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 12);
    MeshBuilder& Cone(Vec3 base, float bottomRadius, float topRadius, float height, int sides = 12);
    /// A cylinder's open side with a picture wrapped once round it, the picture's middle facing +Z.
    MeshBuilder& Sleeve(Vec3 base, float bottomRadius, float topRadius, float height, UvRect uv, int sides = 12);
    /// About sides x sides triangles.
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 10) { return Ellipsoid(center, Vec3(radius), sides); }
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 10);
    /// A closed rod between two points.
    MeshBuilder& Tube(Vec3 from, Vec3 to, float radius, int sides = 6) {
        return Taper(from, to, radius, radius, sides);
    }
    MeshBuilder& Taper(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// An open hose that bends through `points`.
    MeshBuilder& Pipe(const std::vector<Vec3>& points, float radius, int sides = 6);
    /// A smooth skin through `point(row, column)`: rows from the top down, columns from left to right as seen from
    /// outside. If it `wraps`, the last column is joined to the first.
    MeshBuilder& Loft(int rows, int columns, bool wraps, const std::function<Vec3(int, int)>& point);

    /// Where the next shape's vertices will begin: the `since` of the calls below, which change what is already there
    /// and work in the mesh's own space, whatever the frame.
    size_t Mark() const { return mesh.vertices.size(); }
    MeshBuilder& Edit(const std::function<void(Vertex&)>& change, size_t since = 0);
    /// Multiplies each colour by `brightness`.
    MeshBuilder& Shade(const std::function<float(const Vertex&)>& brightness, size_t since = 0);
    /// `darkest` at height `low` and below, fading to nothing at `high`: seats a thing on the floor.
    MeshBuilder& ShadeByHeight(float low, float high, float darkest = 0.7f, size_t since = 0);
    /// Darkens the vertices that have one of this mesh's boxes within `reach` in front of them.
    MeshBuilder& Occlude(float reach = 0.25f, float darkest = 0.6f, size_t since = 0);

    size_t TriangleCount() const { return mesh.indices.size() / 3; }
    MeshPtr Build() const;

private:
    struct State {
        Mat4 frame;
        glm::mat3 normalFrame;
        bool reflected = false;
        bool smooth = true;
        float tile = 0;
        Vertex finish;
    };

    uint32_t AddVertex(Vec3 position, Vec3 normal);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Joins the two rows of `count` vertices that begin at `upper` and `lower` and run left to right.
    void AddStrip(uint32_t upper, uint32_t lower, int count);
    /// A row for AddStrip, all the way round from -Z. `point` and `normal` are (radial, vertical).
    uint32_t AddRing(Vec3 base, Vec2 point, Vec2 normal, int sides);
    void AddOccluder(Vec3 center, Vec3 size);
    /// Gives the shape that began at these counts flat faces, unless the finish is smooth.
    MeshBuilder& Facet(size_t firstVertex, size_t firstIndex);

    Mesh mesh;
    State state;
    std::vector<State> outer;
    std::vector<Bounds> occluders;
};

/// An outline for MeshBuilder::Extrude, centred on the origin, with `steps` edges to each corner.
std::vector<Vec2> RoundedOutline(Vec2 size, float radius, int steps = 3);

}  // namespace sl
