/*
 * Draws meshes into a small picture on the CPU, with no GL. MeshIcon wraps a model in a
 * BackgroundPaint: its plan collects the parts and copies their materials, and the job it returns
 * calls PaintIcon. That turns the parts to face the view, fits them to the picture, fills their
 * triangles at three times the size and averages the samples down.
 */
#include "engine/render/MeshIcon.h"

#include "engine/render/BackgroundPaint.h"

namespace sl {

namespace {

/// Samples along each side of a pixel.
constexpr int kOversampling = 3;
// The share of the picture left free at each edge, so the model spans at most 90% of it.
constexpr float kMargin = 0.05f;
/// In the picture's space, which looks along +Z.
constexpr Vec3 kTowardsLight{-0.35f, 0.68f, -0.64f};

/// A vertex in samples, with y downward, and its lit colour with premultiplied alpha.
struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Painting a texture is slow and many icons share one, so the last one is kept. It is painted whole on this thread,
/// plan and all, so a material's texture must be one whose plan reads nothing of the game, as PaintedTexture's does.
const Bitmap& Painted(const TexturePtr& texture) {
    // One pair for each thread, so no lock is needed. Holding the pointer keeps the texture alive,
    // so a new one cannot take its address and be mistaken for it. The bitmap returned is good
    // until this thread asks for another texture.
    thread_local TexturePtr source;
    thread_local Bitmap bitmap;
    if (source != texture) {
        bitmap = texture->paint();
        source = texture;
    }
    return bitmap;
}

// Fill tests against the depths of what is already there, so the opaque triangles must go in
// before the others, and Resolve comes last.
class Rasteriser {
public:
    explicit Rasteriser(int pixels)
        : side(pixels * kOversampling), colors(size_t(side) * side), depths(colors.size(), INFINITY) {}

    void Fill(const Corner& a, const Corner& b, const Corner& c, const Material& material) {
        // Twice the signed area. A front face has its normal towards the viewer, at negative z,
        // and turning y downward makes this positive. Back faces and slivers without area end
        // here, which also keeps the divisions below from zero.
        const float area = Cross(b.position - a.position, c.position - a.position);
        if (area <= 0) return;
        const Bitmap* paint = material.texture ? &Painted(material.texture) : nullptr;
        const glm::ivec2 from = glm::max(glm::ivec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(glm::max(a.position, glm::max(b.position, c.position))), side - 1);
        const Vec2 ab = Vec2(b.position - a.position) / area, ac = Vec2(c.position - a.position) / area;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 point{float(x) + 0.5f - a.position.x, float(y) + 0.5f - a.position.y};
                // The weights of the corners, which add up to 1. With a at (0, 0), b at (3, 0) and
                // c at (0, 3) the area is 9, and the first sample, at (0.5, 0.5), gets 1/6 of b,
                // 1/6 of c and 2/3 of a.
                const float ofB = Cross(point, ac), ofC = Cross(ab, point), ofA = 1 - ofB - ofC;
                if (ofA < 0 || ofB < 0 || ofC < 0) continue;
                const size_t sample = size_t(y) * side + x;
                const float depth = a.position.z * ofA + b.position.z * ofB + c.position.z * ofC;
                // Smaller is nearer. An equal depth passes, so a decal that lies exactly on a
                // surface can still be drawn over it.
                if (depth > depths[sample]) continue;

                Vec4 color = a.color * ofA + b.color * ofB + c.color * ofC;
                if (paint) color *= Sample(*paint, a.uv * ofA + b.uv * ofB + c.uv * ofC);
                // Only opaque samples write depth. The others do not hide one another and blend in
                // the order they are given.
                if (material.surface == Surface::Opaque) {
                    depths[sample] = depth;
                    color.a = 1;
                }
                colors[sample] = color + colors[sample] * (1 - color.a);
            }
        }
    }

    Bitmap Resolve() const {
        const int size = side / kOversampling;
        Bitmap picture{size, size, std::vector<Color32>(size_t(size) * size)};
        for (int i = 0; i < size * size; ++i) {
            // The first of the pixel's 3 by 3 samples. In a picture 4 wide, `side` is 12 and pixel
            // 5 starts at (12 + 1) * 3 = 39, which is row 3, column 3.
            const Vec4* first = &colors[(size_t(i / size) * side + i % size) * kOversampling];
            Vec4 sum;
            for (int y = 0; y < kOversampling; ++y) {
                for (int x = 0; x < kOversampling; ++x) sum += first[y * side + x];
            }
            // Light can push a channel above the alpha, which premultiplied colour does not allow,
            // so it is capped before averaging.
            sum = glm::min(sum, sum.a) / float(kOversampling * kOversampling);
            picture.pixels[i] = Color{sum.r, sum.g, sum.b, sum.a};
        }
        return picture;
    }

    // Declared before the vectors, and `colors` before `depths`, because the constructor sizes
    // each from the one before.
    const int side;

private:
    static Vec4 Sample(const Bitmap& paint, Vec2 uv) {
        // The texture repeats: 1.25 and -0.75 both read at 0.25. A tiny negative coordinate can
        // round to exactly 1 here, hence the limits below.
        const Vec2 within = uv - glm::floor(uv);
        const int x = std::min(int(within.x * float(paint.width)), paint.width - 1);
        const int y = std::min(int(within.y * float(paint.height)), paint.height - 1);
        return Channels(paint.pixels[size_t(y) * paint.width + x].ToColor());
    }

    std::vector<Vec4> colors;
    std::vector<float> depths;
};

const Material& MaterialOf(const IconPart& part) {
    return part.material ? *part.material : *PlainMaterial();
}

Vec4 Shade(const Vertex& vertex, Vec3 normal, const Material& material) {
    const Color paint = vertex.color.ToColor() * material.tint;
    // From 0.72 for a face turned away to about 1.08 for one turned to the light. Glow draws this
    // towards 1, the paint's own colour.
    const float light = 0.72f + 0.36f * std::max(glm::dot(normal, kTowardsLight), 0.f);
    return Channels(paint.Shaded(paint.a * Lerp(light, 1.f, material.unlit ? 1 : vertex.glow / 255.f)));
}

}  // namespace

Bitmap PaintIcon(const std::vector<IconPart>& parts, IconView view) {
    const Mat4 turn = glm::mat4_cast(glm::conjugate(Euler(view.pitch, 180 + view.yaw, 0)));
    Bounds extent;
    // All parts are measured first, so that they share one centre and one scale and keep their
    // places relative to each other.
    for (const IconPart& part : parts) {
        const Mat4 pose = turn * part.pose;
        for (const Vertex& vertex : part.mesh->vertices) extent.Add(pose * Vec4(vertex.position, 1));
    }

    Rasteriser rasteriser(view.size);
    // A picture of 64 has 192 samples a side, of which the larger of width and height fills 172.8.
    // The lower limit keeps a model with no width or height from a division by zero.
    const float scale =
        float(rasteriser.side) * (1 - 2 * kMargin) / std::max({extent.Size().x, extent.Size().y, 1e-4f});
    std::vector<Corner> corners;
    for (const bool opaque : {true, false}) {
        for (const IconPart& part : parts) {
            const Material& material = MaterialOf(part);
            if ((material.surface == Surface::Opaque) != opaque) continue;
            const Mat4 pose = turn * part.pose;
            corners.clear();
            for (const Vertex& vertex : part.mesh->vertices) {
                const Vec3 place =
                    (Vec3(pose * Vec4(vertex.position, 1)) - extent.Center()) * Vec3(scale, -scale, scale);
                corners.push_back({place + float(rasteriser.side) / 2, (vertex.uv + part.uvOffset) * material.tiling,
                                   Shade(vertex, Normalized(glm::mat3(pose) * vertex.normal), material)});
            }
            const std::vector<uint32_t>& indices = part.mesh->indices;
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                rasteriser.Fill(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], material);
            }
        }
    }
    return rasteriser.Resolve();
}

Sprite MeshIcon(std::function<std::vector<IconPart>()> model, IconView view) {
    // The model is called here, on the game's thread. The job then owns copies of the parts, and
    // shares only the meshes, which never change, and the textures.
    const auto plan = [model = std::move(model), view] {
        std::vector<IconPart> parts = model();
        // The game may change a material while the icon is being painted.
        for (IconPart& part : parts) part.material = MakeMaterial(MaterialOf(part));
        return [parts, view] { return PaintIcon(parts, view); };
    };
    return {std::make_shared<Texture>(Texture{BackgroundPaint{plan}})};
}

Sprite MeshIcon(MeshPtr mesh, MaterialPtr material, IconView view) {
    // Only the pointer to the material is captured, so changes made to it before the plan runs
    // still show in the icon.
    return MeshIcon([part = IconPart{std::move(mesh), std::move(material)}] { return std::vector{part}; }, view);
}

}  // namespace sl
