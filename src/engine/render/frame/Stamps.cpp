/*
 * Paints nine pictures into one sheet and adds the quads that show them, so that stamps of
 * different kinds can share a mesh and a material. kCells ties each Stamp to its rectangle and to
 * the brush that gives the colour at a point; PaintSheet fills the sheet from it, and SheetUv
 * looks up the same rectangle. AddStamp and AddSoftRectangle push their vertices row by row and
 * call JoinGrid straight after, as it joins whatever vertices come last in the mesh.
 */
#include "engine/render/frame/Stamps.h"

#include <span>

namespace sl {

namespace {

constexpr int kSheetWidth = 512, kSheetHeight = 256;

/// How a stamp looks at a point from (-1, -1) to (1, 1), with y upward.
using Brush = Color (*)(Vec2 point);

// In pixels, with y running downward from the sheet's top.
struct Cell {
    int x, y, width, height;
    Brush brush;
};

/// 1 up to `inner`, and 0 from `outer` on.
float Within(float value, float inner, float outer) {
    return 1 - glm::smoothstep(inner, outer, value);
}

Color Glow(Vec2 point) {
    // Clear from 0.95 on, short of the cell's border, so that a neighbour sampled right at that
    // border picks up none of it.
    return kWhite.WithAlpha(std::pow(Clamp01(1 - glm::length(point) / 0.95f), 2.2f));
}

Color Puff(Vec2 point) {
    // The rim waves between 0.77 and 0.91, in five lobes.
    const float edge = 0.84f + 0.07f * std::sin(5 * std::atan2(point.y, point.x));
    return kWhite.Shaded(0.93f + 0.07f * point.y).WithAlpha(Within(glm::length(point), edge * 0.5f, edge));
}

Color Flame(Vec2 point) {
    const float rise = InverseLerp(-0.35f, 0.95f, point.y);
    // Narrows from 0.58 at the foot to 0.001 at the tip, which is kept above 0 for the division
    // below.
    const float width = 0.58f * (1 - rise * std::sqrt(rise)) + 0.001f;
    // Above y = -0.35 only the sideways distance from a swaying middle line counts; below it the
    // drop counts too, which rounds the foot.
    const float reach =
        glm::length(Vec2(point.x - 0.1f * std::sin(rise * 5) * rise, std::min(point.y + 0.35f, 0.f))) / width;
    // Red at the rim, whatever the tint, and faint at the foot, so that many of them run together.
    return Lerp(Color{1, 0.55f, 0.25f}, kWhite, Within(reach, 0.1f, 0.8f))
        .WithAlpha(Within(reach, 0.45f, 1) * glm::smoothstep(-0.95f, -0.2f, point.y));
}

Color Star(Vec2 point) {
    // The roots bend the outline inward between four points: on an axis it is solid up to 0.56,
    // yet at (0.25, 0.25) it is already clear.
    return kWhite.WithAlpha(Within(std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)), 0.75f, 1));
}

Color Shade(Vec2 point) {
    return kWhite.WithAlpha(Within(glm::length(point), 0.15f, 0.95f));
}

Color Disc(Vec2 point) {
    return kWhite.WithAlpha(Within(glm::length(point), 0.8f, 0.92f));
}

Color Moon(Vec2 point) {
    constexpr Vec3 kCraters[] = {
        {-0.3f, 0.3f, 0.22f}, {0.32f, -0.1f, 0.16f}, {-0.1f, -0.45f, 0.12f}, {0.25f, 0.48f, 0.09f}};
    // The craters do not overlap, so the shade stays at 0.88 or more.
    float shade = 1;
    for (const Vec3& crater : kCraters)
        shade -= 0.12f * Within(glm::distance(point, Vec2(crater)), crater.z - 0.04f, crater.z);
    return Disc(point).Shaded(shade);
}

/// Overlapping balls (x, y, radius) on a flat base, in a cell twice as wide as it is high.
Color Cloud(Vec2 point, std::span<const Vec3> balls) {
    constexpr float kBase = -0.62f, kEdge = 0.035f;
    constexpr Color kUnderside{0.80f, 0.86f, 0.96f};
    // The cell is twice as wide as high, so x has to run from -2 to 2 for the balls to be round.
    point.x *= 2;
    float outside = INFINITY;
    // The distance to the nearest rim, negative inside a ball. Deep points thus get less light
    // than those near a rim at the same height.
    for (const Vec3& ball : balls) outside = std::min(outside, glm::distance(point, Vec2(ball)) - ball.z);
    const float light = glm::smoothstep(kBase, 0.15f, point.y + outside * 0.45f + 0.15f);
    // Taking the larger of the two distances cuts the balls off flat at kBase.
    return Lerp(kUnderside, kWhite, light).WithAlpha(Within(std::max(outside, kBase - point.y), -kEdge, kEdge));
}

Color TallCloud(Vec2 point) {
    // For each ball, the distance of its centre from x = 0 plus its radius and the soft edge has
    // to stay below 2, or the cell's side cuts it off.
    constexpr Vec3 kBalls[] = {{-1.4f, -0.3f, 0.34f},
                               {-0.85f, -0.15f, 0.52f},
                               {-0.1f, 0.1f, 0.76f},
                               {0.7f, -0.12f, 0.56f},
                               {1.32f, -0.28f, 0.36f}};
    return Cloud(point, kBalls);
}

Color LongCloud(Vec2 point) {
    constexpr Vec3 kBalls[] = {{-1.6f, -0.42f, 0.21f}, {-1.15f, -0.33f, 0.36f}, {-0.55f, -0.24f, 0.48f},
                               {0.3f, -0.16f, 0.6f},   {1.0f, -0.34f, 0.4f},    {1.5f, -0.4f, 0.23f}};
    return Cloud(point, kBalls);
}

// In the order of Stamp.
constexpr Cell kCells[] = {
    {0, 0, 64, 64, Glow},     {64, 0, 64, 64, Puff},         {128, 0, 128, 128, Flame},
    {0, 64, 64, 64, Star},    {64, 64, 64, 64, Shade},       {256, 0, 128, 128, Disc},
    {384, 0, 128, 128, Moon}, {0, 128, 256, 128, TallCloud}, {256, 128, 256, 128, LongCloud},
};

Bitmap PaintSheet() {
    Bitmap sheet{kSheetWidth, kSheetHeight, std::vector<Color32>(kSheetWidth * kSheetHeight)};
    for (const Cell& cell : kCells) {
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                const Vec2 along = (Vec2(x, y) + 0.5f) / Vec2(cell.width, cell.height);
                // Rows run downward but brushes have y upward, hence the flip.
                const Color color = cell.brush({along.x * 2 - 1, 1 - along.y * 2});
                // Stored multiplied by its alpha, so that filtering between a clear texel and a
                // solid one brings in no colour from the clear one.
                sheet.pixels[(cell.y + y) * kSheetWidth + cell.x + x] = color.Shaded(color.a);
            }
        }
    }
    return sheet;
}

/// The texture coordinate of a brush's point.
Vec2 SheetUv(Stamp stamp, Vec2 point) {
    // Looked up by the enum's value, so a new Stamp needs its cell at the same position in kCells.
    const Cell& cell = kCells[size_t(stamp)];
    const Vec2 pixel = Vec2(cell.x, cell.y) + Vec2(1 + point.x, 1 - point.y) * 0.5f * Vec2(cell.width, cell.height);
    return pixel / Vec2(kSheetWidth, kSheetHeight);
}

/// Joins the last `side` x `side` vertices, which run rightwards in rows from the bottom up.
void JoinGrid(Mesh& mesh, uint32_t side) {
    const auto first = uint32_t(mesh.vertices.size()) - side * side;
    for (uint32_t row = 0; row + 1 < side; ++row) {
        for (uint32_t column = 0; column + 1 < side; ++column) {
            const uint32_t low = first + row * side + column, high = low + side;
            // Up first and then right, which makes both triangles face cross(up, right).
            mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

}  // namespace

const Material& StampMaterial() {
    static const Material material{
        .texture = std::make_shared<Texture>(Texture{PaintSheet}), .surface = Surface::Translucent, .unlit = true};
    return material;
}

// The conversion to a byte needs `additive` to lie within 0 and 1; 0.8 becomes 204.
void AddStamp(Mesh& mesh, Stamp stamp, Vec3 center, Vec3 right, Vec3 up, Color color, float additive) {
    for (const float y : {-1.f, 1.f}) {
        for (const float x : {-1.f, 1.f}) {
            mesh.vertices.push_back({.position = center + right * x + up * y,
                                     .normal = kUp,
                                     .uv = SheetUv(stamp, {x, y}),
                                     .color = color,
                                     .glow = uint8_t(additive * 255)});
        }
    }
    JoinGrid(mesh, 2);
}

void AddSoftRectangle(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, float fringe, Color color) {
    // Each grid line: which side it is on, and whether it is the outer edge of the fringe.
    constexpr Vec2 kLines[] = {{-1, 1}, {-1, 0}, {1, 0}, {1, 1}};
    const Vec3 rightFringe = Normalized(right) * fringe, upFringe = Normalized(up) * fringe;
    for (const Vec2& row : kLines) {
        for (const Vec2& column : kLines) {
            // Inner lines sample the stamp's solid centre and outer ones its clear rim. With
            // `right` 2 long and a fringe of 0.5, the columns stand at -2.5, -2, 2 and 2.5 and
            // sample -1, 0, 0 and 1, so only the fringe fades.
            mesh.vertices.push_back(
                {.position = center + (right + rightFringe * column.y) * column.x + (up + upFringe * row.y) * row.x,
                 .normal = kUp,
                 .uv = SheetUv(Stamp::Shade, {column.x * column.y, row.x * row.y}),
                 .color = color});
        }
    }
    JoinGrid(mesh, 4);
}

}  // namespace sl
