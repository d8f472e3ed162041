/*
 * Draws the interface's quads, both on canvases standing in the world and flat on the screen.
 * Quads are appended to a QuadBuffer, which joins neighbouring batches into runs, and Device::Draw
 * issues one draw call per run. World canvases are culled, sorted and moved into place on the CPU
 * for each call, while the screen's buffer is refilled only when its version changes. Both share
 * the shader programs, the glyph texture and the sprite cache. Warm and Prepare do the first-use
 * work ahead of drawing.
 */
#include "engine/render/QuadPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/GlAssets.h"
#include "engine/render/gl/QuadSource.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Interface.h"

namespace sl {

namespace {

using Shader = QuadList::Shader;

// Draw leaves the sprite unit active, since BindSprite binds to whichever unit is active.
constexpr GLint kSpriteUnit = 0, kGlyphUnit = 3;

/// The batches of any number of canvases, in one pair of GL buffers.
class QuadBuffer {
public:
    // A stretch of the index buffer drawn in one call; `first` and `count` are in indices, not
    // bytes.
    struct Run {
        Shader shader;
        TexturePtr texture;
        size_t first, count;
    };

    QuadBuffer() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        GLuint location = 0;
        const auto attribute = [&](GLint count, GLenum type, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(QuadVertex),
                                  reinterpret_cast<void*>(offset));
        };
        // The order sets the locations, 0 to 5, which the vertex shader must match.
        attribute(3, GL_FLOAT, offsetof(QuadVertex, position));
        attribute(2, GL_FLOAT, offsetof(QuadVertex, uv));
        attribute(4, GL_FLOAT, offsetof(QuadVertex, shape));
        attribute(2, GL_FLOAT, offsetof(QuadVertex, look));
        attribute(4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
        attribute(4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, borderColor));
        glBindVertexArray(0);
    }

    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }

    /// Returns the new vertices, for the caller to move.
    std::span<QuadVertex> Append(const QuadList& quads) {
        // The span returned lasts until the next Append, which may move the vertices.
        const size_t start = vertices.size();
        for (const QuadList::Batch& batch : quads.Batches()) {
            // Only neighbours are joined, so the painting order stays. A batch without a texture
            // fits any run of its shader, and a run without one takes the first that comes:
            // sprites with A, none, then B make two runs, A and B.
            const bool continues = !runs.empty() && runs.back().shader == batch.shader &&
                                   (!batch.texture || !runs.back().texture || runs.back().texture == batch.texture);
            if (!continues) runs.push_back({batch.shader, nullptr, indices.size(), 0});
            if (batch.texture) runs.back().texture = batch.texture;
            runs.back().count += batch.indices.size();
            // A batch counts from its own first vertex. After 4 earlier vertices its index 0
            // becomes 4, so this must come before its vertices are added.
            for (uint32_t index : batch.indices) indices.push_back(index + uint32_t(vertices.size()));
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        }
        return std::span(vertices).subspan(start);
    }

    void Upload() const {
        // Binding the layout brings back the index buffer but not GL_ARRAY_BUFFER, which is
        // therefore bound by hand.
        Bind();
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
    }

    /// Holds one triangle of no size, for each shader in turn.
    void HoldNothing() {
        Clear();
        vertices.resize(3);
        indices = {0, 1, 2};
        for (const Shader shader : {Shader::Flat, Shader::Field, Shader::Sprite, Shader::Mixed}) {
            // All four runs share the same three indices. The vertices are alike, so nothing
            // reaches the picture.
            runs.push_back({shader, nullptr, 0, indices.size()});
        }
        Upload();
    }

    void Bind() const { glBindVertexArray(layout); }
    const std::vector<Run>& Runs() const { return runs; }

private:
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    std::vector<QuadVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
};

/// Where a canvas stands in the world: its centre, and the steps of one unit across and up it.
struct Placed {
    Canvas* canvas;
    Vec3 center, across, up;
    float distance;
};

// The canvas must have a WorldSpace. The pose's scale carries into the two steps, because its
// columns are not normalised.
Placed Place(Canvas& canvas, Vec3 eye, Quat eyeRotation) {
    const WorldSpace& space = *canvas.World();
    const Mat4& pose = canvas.transform->Matrix();
    Placed placed{&canvas, pose[3], -pose[0] * space.metresPerUnit, pose[1] * space.metresPerUnit};
    // A billboard takes its directions from the eye and keeps only the lengths of its own steps.
    if (space.billboard) {
        placed.across = eyeRotation * kRight * glm::length(placed.across);
        placed.up = eyeRotation * kUp * glm::length(placed.up);
    }
    placed.distance = glm::distance(placed.center, eye);
    return placed;
}

/// An object on the default layer counts as being on its parent's.
Layer LayerOf(const GameObject& object) {
    // Climbs until it meets another layer or an object with no parent.
    const bool inherits = object.GetLayer() == Layer::Default && object.Parent();
    return inherits ? LayerOf(*object.Parent()) : object.GetLayer();
}

bool InView(const Placed& placed, const Mat4& viewProjection, Vec3 eye) {
    const WorldSpace& space = *placed.canvas->World();
    // The cross product points out of the canvas's front. Unturned, up is +y and across is -x,
    // which gives +z, so it shows only to an eye on that side.
    const bool facesEye = glm::dot(glm::cross(placed.up, placed.across), eye - placed.center) > 0;
    if (!facesEye || placed.distance > space.drawDistance) return false;
    // Twice its size, for whatever hangs over its edges.
    const Vec4 center = viewProjection * Vec4(placed.center, 1);
    // A fourth component of 0 leaves out the translation, so these are extents in clip space and
    // not positions.
    const Vec4 reach = glm::abs(viewProjection * Vec4(placed.across * space.size.x, 0)) +
                       glm::abs(viewProjection * Vec4(placed.up * space.size.y, 0));
    // A point is in the picture while its x and y lie within w. With a centre at x 12, w 10 and a
    // reach of 3 in x alone, 9 is below 10 and the canvas counts; with a reach of 1 it does not.
    // Depth is not tested.
    return std::max(std::abs(center.x) - reach.x, std::abs(center.y) - reach.y) < center.w + reach.w;
}

}  // namespace

struct QuadPass::Device {
    struct Program {
        GLuint name = 0;
        GLint projection = -1;
    };

    explicit Device(Renderer::LatePictures late);
    ~Device();
    /// Returns whether it was the shader's first use.
    bool Use(Shader shader, const Mat4& projection);
    void UploadNewGlyphs();
    void BindSprite(const TexturePtr& texture);
    Cost Draw(const QuadBuffer& buffer, const Mat4& projection);

    // Indexed by the shader's enum value; a name of 0 means not yet linked.
    std::array<Program, 4> programs;
    GlTexture glyphs;
    // How many of the atlas's cells the texture already has, counted from the first.
    size_t glyphsUploaded = 0;
    Renderer::LatePictures latePictures;
    TextureCache sprites;
    // A single clear pixel, bound in place of a sprite that is not ready.
    GlTexture blank = UploadTexture(MakeMipmaps({1, 1, {kClear}}), false);
    QuadBuffer world, screen, nothing;
    uint64_t screenVersion = 0;
    std::vector<Placed> inView;
};

QuadPass::Device::Device(Renderer::LatePictures late) : latePictures(late) {
    // The members are made first, and making `blank` leaves that bound, so the glyph texture must
    // be bound here before its storage is set.
    glBindTexture(GL_TEXTURE_2D, glyphs);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

QuadPass::Device::~Device() {
    for (const Program& program : programs) glDeleteProgram(program.name);
}

bool QuadPass::Device::Use(Shader shader, const Mat4& projection) {
    Program& program = programs[size_t(shader)];
    // Each program is linked when first wanted, and the result lets the caller count such frames'
    // extra cost.
    const bool first = !program.name;
    if (first) {
        // The version must be the first line of the source. Flat gets neither define, Field and
        // Sprite one each, and Mixed both.
        std::string head = "#version 300 es\n";
        if (shader == Shader::Field || shader == Shader::Mixed) head += "#define FIELD\n";
        if (shader == Shader::Sprite || shader == Shader::Mixed) head += "#define SPRITE\n";
        program.name = LinkProgram(head + "#define VARYING out" + kQuadVaryingSource + kQuadVertexSource,
                                   head + "#define VARYING in" + kQuadVaryingSource + kQuadFragmentSource);
        program.projection = glGetUniformLocation(program.name, "projection");
        glUseProgram(program.name);
        // A program remembers its sampler units, so they are set once, but only while it is in
        // use.
        glUniform1i(glGetUniformLocation(program.name, "sprite"), kSpriteUnit);
        glUniform1i(glGetUniformLocation(program.name, "glyphs"), kGlyphUnit);
    }
    glUseProgram(program.name);
    // Set on every use, because the world and the screen share the programs with different
    // matrices.
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    return first;
}

// The glyph texture must already be bound on the active unit.
void QuadPass::Device::UploadNewGlyphs() {
    const auto& cells = GlyphAtlas::Shared().Cells();
    // Rows hold one byte per pixel without padding. At GL's default of 4, a field 13 wide would be
    // read as if its rows were 16 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (; glyphsUploaded < cells.size(); ++glyphsUploaded) {
        const auto& [x, y, field] = cells[glyphsUploaded];
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                        field.distances.data());
    }
}

void QuadPass::Device::BindSprite(const TexturePtr& texture) {
    const bool shown = latePictures == Renderer::LatePictures::Await || sprites.Ready(texture);
    glBindTexture(GL_TEXTURE_2D, shown ? sprites.Get(texture) : blank);
}

// The caller chooses the depth test beforehand; it is left on afterwards, with blending off and
// depth writing on.
QuadPass::Cost QuadPass::Device::Draw(const QuadBuffer& buffer, const Mat4& projection) {
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    glBindTexture(GL_TEXTURE_2D, glyphs);
    UploadNewGlyphs();
    glActiveTexture(GL_TEXTURE0 + kSpriteUnit);
    glDisable(GL_CULL_FACE);
    // See-through quads must not hide what is drawn behind them later.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: half-covered white comes as 0.5 in all
    // four channels and adds 0.5 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Cost cost;
    buffer.Bind();
    for (const QuadBuffer::Run& run : buffer.Runs()) {
        cost.firstShaders += Use(run.shader, projection);
        // A run without a texture leaves the last one bound.
        if (run.texture) BindSprite(run.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(run.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.first * sizeof(uint32_t)));
        ++cost.drawCalls;
        cost.triangles += int(run.count / 3);
    }
    // Keeps later index buffer bindings from changing this buffer's layout.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    return cost;
}

QuadPass::QuadPass(Renderer::LatePictures latePictures) : device(std::make_unique<Device>(latePictures)) {}

QuadPass::~QuadPass() = default;

QuadPass::Cost QuadPass::DrawWorld(const Mat4& viewProjection, Vec3 eye, Quat eyeRotation, LayerMask layers) {
    std::vector<Placed>& inView = device->inView;
    inView.clear();
    for (Canvas* canvas : Scene::Get<Interface>().WorldCanvases()) {
        const Placed placed = Place(*canvas, eye, eyeRotation);
        if (InView(placed, viewProjection, eye) && layers.Has(LayerOf(*canvas->gameObject))) inView.push_back(placed);
    }
    if (inView.empty()) return {};
    // Furthest first, as blending needs. Whole canvases are ordered, not their quads.
    std::ranges::sort(inView, std::greater(), &Placed::distance);

    device->world.Clear();
    for (const Placed& placed : inView) {
        for (QuadVertex& vertex : device->world.Append(placed.canvas->Quads())) {
            // Turns canvas units into world space: with the centre at (10, 2, 0) and steps of 0.01
            // along x and y, a vertex at (50, 20) lands at (10.5, 2.2, 0).
            vertex.position = placed.center + placed.across * vertex.position.x + placed.up * vertex.position.y;
        }
    }
    device->world.Upload();
    glEnable(GL_DEPTH_TEST);
    // A label lies flat on what carries it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the quads towards the eye, so they win the depth test against that
    // surface instead of flickering.
    glPolygonOffset(-1, -2);
    const Cost cost = device->Draw(device->world, viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return cost;
}

// Links and runs all four shaders on triangles of no size, so their first real use does not stall
// a frame. The runs carry no texture, hence the blank one bound here.
void QuadPass::Warm() {
    device->nothing.HoldNothing();
    glActiveTexture(GL_TEXTURE0 + kSpriteUnit);
    glBindTexture(GL_TEXTURE_2D, device->blank);
    glDisable(GL_DEPTH_TEST);
    device->Draw(device->nothing, Mat4(1));
}

// Uploads new glyphs and the covered quads' sprites before they are drawn. Returns whether the
// sprite cache is still busy.
bool QuadPass::Prepare() {
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    glBindTexture(GL_TEXTURE_2D, device->glyphs);
    device->UploadNewGlyphs();
    glActiveTexture(GL_TEXTURE0 + kSpriteUnit);
    for (const QuadList::Batch& batch : Scene::Get<Interface>().Covered().Batches()) {
        if (!batch.texture) continue;
        // The window orders it painted in the background; a frame that waits for its pictures paints it now.
        if (device->latePictures == Renderer::LatePictures::Await || device->sprites.Ready(batch.texture)) {
            device->sprites.Get(batch.texture);
        }
    }
    return device->sprites.Busy();
}

int QuadPass::TakeUploads() {
    return device->sprites.TakeUploads();
}

QuadPass::Cost QuadPass::DrawScreen() {
    Interface& interface = Scene::Get<Interface>();
    const QuadList& quads = interface.Quads();
    // Stores the new version and compares the old one in a single step, so unchanged quads keep
    // the buffer from last time.
    if (std::exchange(device->screenVersion, quads.Version()) != quads.Version()) {
        device->screen.Clear();
        device->screen.Append(quads);
        device->screen.Upload();
    }
    device->sprites.Tend();
    // The screen's quads cover the world whatever its depth.
    glDisable(GL_DEPTH_TEST);
    // Puts the origin at the bottom left in the interface's own units, so x of 0 is the left edge
    // and Size().x the right.
    return device->Draw(device->screen, glm::ortho(0.f, interface.Size().x, 0.f, interface.Size().y));
}

}  // namespace sl
