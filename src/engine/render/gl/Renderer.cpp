#include "engine/render/Renderer.h"

#include <bitset>
#include <optional>
#include <string_view>

#include "engine/render/BackgroundPaint.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadPass.h"
#include "engine/render/frame/Effects.h"
#include "engine/render/frame/LampMap.h"
#include "engine/render/frame/Sky.h"
#include "engine/render/frame/Stamps.h"
#include "engine/render/gl/OutlinePass.h"
#include "engine/render/gl/Targets.h"
#include "engine/ui/Interface.h"

namespace sl {

namespace {

void BindTexture(GLint unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0 + SurfaceShader::kPaintUnit);
}

void SetSolidState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
}

void SetBlendedState() {
    SetSolidState();
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

struct Renderer::Passes {
    explicit Passes(LatePictures latePictures) : quads(latePictures) {
        pen.awaitsTextures = latePictures == LatePictures::Await;
    }

    void OrderTextures();
    /// Under a cover: uploads every renderer's meshes and finished textures, wherever they stand, so that the view
    /// that the cover opens on, which may not be the one it was drawn from, meets none for the first time.
    void UploadAll();
    /// Draws nothing with each compiled variant, in each state the passes draw in, outlines' included, so that the
    /// driver builds its code for them while the loading screen still covers the world rather than at the first dusk.
    /// Returns whether it warmed any, or waits for a texture to warm one with.
    bool WarmStates(const Lighting& lighting, const Quality& quality);
    void DrawWorld(glm::ivec2 size, bool covered);
    /// Returns the projection onto the map.
    Mat4 DrawShadowMap(const View& view, const Quality& quality);
    void DrawSolids(const View& view);
    void DrawCanvases(const View& view);
    void DrawSeeThrough(const View& view);
    /// Draws `scratch` and empties it.
    void Flush(const Material& material);
    void Count(QuadPass::Cost cost);

    glm::ivec2 windowSize;
    std::optional<uint64_t> orderedForScenery;
    bool warming = true;
    /// The scenery that was last drawn while it was hidden.
    std::optional<uint64_t> drawnHidden;
    /// The sampling that textured variants have been warmed with: repeating, and clamped at the edges.
    std::array<std::bitset<SurfaceShader::kVariants>, 2> warmed;
    bool warmedOutlines = false;
    bool warmedScreen = false;
    GpuMesh nothing{Mesh{.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}}};
    Pen pen;
    DrawQueue queue;
    OutlinePass outlines;
    QuadPass quads;
    LampMap lampMap;
    std::optional<WorldTarget> world;
    std::optional<ShadowTarget> shadows;
    Mesh scratch;
    GpuMesh scratchOnGpu;
};

void Renderer::Passes::OrderTextures() {
    // New scenery brings new textures, most of them while the loading screen still covers it.
    if (std::exchange(orderedForScenery, MeshRenderer::SceneryRevision()) != MeshRenderer::SceneryRevision()) {
        for (const MeshRenderer* renderer : MeshRenderer::All()) {
            if (const TexturePtr& texture = renderer->GetMaterial()->texture) pen.textures.Order(texture);
        }
    }
    for (const TexturePtr& texture : Scene::Get<ExpectedTextures>().All()) pen.textures.Order(texture);
}

void Renderer::Passes::UploadAll() {
    queue.UploadAll();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        const TexturePtr& texture = renderer->GetMaterial()->texture;
        if (texture && pen.textures.Ready(texture)) pen.textures.Get(texture);
    }
}

bool Renderer::Passes::WarmStates(const Lighting& lighting, const Quality& quality) {
    const TexturePtr* samples[2] = {};
    // A sampling whose textures are all still being painted is warmed once one is ready.
    bool painting[2] = {};
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        const TexturePtr& texture = renderer->GetMaterial()->texture;
        if (!texture || samples[texture->repeats]) continue;
        if (pen.textures.Ready(texture)) {
            samples[texture->repeats] = &texture;
        } else {
            painting[texture->repeats] = true;
        }
    }
    const bool lampLit = lampMap.texture != nullptr;
    bool framed = false, waiting = false;
    const auto frame = [&] {
        if (std::exchange(framed, true)) return;
        pen.shader.SetFrame(View(world->Size(), quality), lighting, Mat4(1), lampMap.placement);
        if (lampLit) BindTexture(SurfaceShader::kLampUnit, pen.textures.Get(lampMap.texture));
    };
    for (unsigned features = 0; features < SurfaceShader::kVariants; ++features) {
        if (!pen.shader.Compiled(features) || (features & SurfaceShader::kLampLit && !lampLit) ||
            features & (SurfaceShader::kShadowed | SurfaceShader::kSilhouette))
            continue;
        for (const bool repeats : {false, true}) {
            const bool textured = features & SurfaceShader::kTextured;
            if (warmed[repeats][features]) continue;
            if (textured && !samples[repeats]) {
                waiting |= painting[repeats];
                continue;
            }
            warmed[repeats][features] = true;
            frame();
            if (textured) glBindTexture(GL_TEXTURE_2D, pen.textures.Get(*samples[repeats]));
            pen.shader.Use(features, Material{});
            // Solid, blended, and the ghost's depth alone.
            SetSolidState();
            nothing.Draw(InPlace(true));
            SetBlendedState();
            nothing.Draw(InPlace(true));
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            nothing.Draw(InPlace(true));
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
    }
    if (pen.shader.Compiled(SurfaceShader::kSilhouette) && !std::exchange(warmedOutlines, true)) {
        frame();
        SetBlendedState();
        outlines.Warm(pen, nothing);
    }
    return framed || waiting;
}

void Renderer::Passes::DrawWorld(glm::ivec2 size, bool covered) {
    const auto& lighting = Scene::Get<Lighting>();
    const Quality& quality = Quality::Of(lighting.quality);
    windowSize = size;
    pen.stats = {};
    pen.outdoorFeatures = 0;
    pen.Tend();
    warming = pen.shader.WarmUp(quality.shadowSize > 0);
    OrderTextures();
    const bool hidden = covered || Scene::Get<Interface>().HidesWorld();
    if (hidden) UploadAll();
    // Until what it ordered is painted and uploaded: a texture that a cover still hides keeps the cover up.
    warming |= pen.textures.Busy();
    queue.meshes.DropUnused();
    outlines.hulls.DropUnused();
    if (!world || !world->Suits(size, quality)) {
        world.emplace(size, quality);
        shadows.reset();
    }

    world->Bind();
    lampMap.Refresh();
    warming |= WarmStates(lighting, quality);
    // A hidden world is drawn all the same once after its scenery changes, so that what it first shows, its meshes and
    // textures, is paid for while it is covered rather than in the frame in which it is uncovered.
    const uint64_t scenery = MeshRenderer::SceneryRevision();
    if (hidden && std::exchange(drawnHidden, scenery) == scenery) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        return;
    }

    SetSolidState();
    const View view(world->Size(), quality);
    const Mat4 shadowProjection = lighting.CastsShadows() ? DrawShadowMap(view, quality) : Mat4(1);
    if (lampMap.texture && lighting.nightGlow > 0) {
        BindTexture(SurfaceShader::kLampUnit, pen.textures.Get(lampMap.texture));
        pen.outdoorFeatures |= SurfaceShader::kLampLit;
    }

    world->Bind();
    glClearColor(lighting.horizon.r, lighting.horizon.g, lighting.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    pen.shader.SetFrame(view, lighting, shadowProjection, lampMap.placement);
    queue.Fill(view);
    DrawSolids(view);
    DrawCanvases(view);
    DrawSeeThrough(view);
    outlines.Draw(pen, view, world->Size());
    world->Present();
}

Mat4 Renderer::Passes::DrawShadowMap(const View& view, const Quality& quality) {
    const auto& lighting = Scene::Get<Lighting>();
    const View sun = view.FromLight(lighting.lightDirection, quality);
    if (!shadows) shadows.emplace(quality.shadowSize);
    shadows->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthRangef(0, 1);
    queue.Fill(sun);
    pen.shader.SetFrame(sun, lighting, {}, {});
    pen.shader.UseSilhouette(kBlack);
    // Only the far sides cast, so that a lit face never shades itself.
    glFrontFace(GL_CCW);
    for (const DrawCall& call : queue.Solid()) pen.DrawShape(*call.mesh, call.instances);
    SetSolidState();

    BindTexture(SurfaceShader::kShadowUnit, shadows->Depths());
    pen.outdoorFeatures |= SurfaceShader::kShadowed;
    return sun.viewProjection;
}

void Renderer::Passes::DrawSolids(const View& view) {
    for (const DrawCall& call : queue.Solid()) pen.Draw(call);
    BuildSkyDome(view, scratch);
    Flush({.unlit = true});

    SetBlendedState();
    AddSkyBodies(view, scratch);
    AddContactShadows(view, scratch);
    Flush(StampMaterial());
}

void Renderer::Passes::DrawCanvases(const View& view) {
    const auto& camera = Scene::Get<MainCamera>();
    for (const bool firstPerson : {false, true}) {
        const LayerMask layers =
            firstPerson ? camera.firstPersonLayers : ~(camera.firstPersonLayers | camera.hiddenLayers);
        Pen::SetDepthRange(firstPerson);
        Count(quads.DrawWorld(view.viewProjection, view.eye, view.rotation, layers));
    }
}

void Renderer::Passes::DrawSeeThrough(const View& view) {
    SetBlendedState();
    for (const DrawCall& call : queue.SeeThrough()) {
        if (call.material->surface == Surface::Ghost) {
            // Its depth goes first, so that only the nearest faces are then painted.
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            pen.Draw(call);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_FALSE);
        }
        pen.Draw(call);
    }
    AddLampHalos(view, scratch);
    AddParticles(view, scratch);
    Flush(StampMaterial());
}

void Renderer::Passes::Flush(const Material& material) {
    if (scratch.indices.empty()) return;
    scratchOnGpu.Set(scratch);
    pen.Draw({.mesh = &scratchOnGpu, .material = &material, .instances = InPlace(true)});
    scratch.vertices.clear();
    scratch.indices.clear();
}

void Renderer::Passes::Count(QuadPass::Cost cost) {
    pen.stats.drawCalls += cost.drawCalls;
    pen.stats.triangles += cost.triangles;
    pen.stats.firstVariants += cost.firstShaders;
}

Renderer::Renderer(LatePictures latePictures) : passes(std::make_unique<Passes>(latePictures)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 size, Subject subject) {
    passes->DrawWorld(glm::max(size, 1), subject == Subject::Covered);
    passes->pen.stats.firstVariants = passes->pen.shader.TakeFirstDraws();
    if (subject == Subject::Everything) passes->Count(passes->quads.DrawScreen());
    if (subject == Subject::Covered) Scene::Get<Interface>().Prepare();
    passes->warming |= passes->quads.Prepare();
    passes->pen.stats.uploads =
        passes->queue.meshes.TakeMade() + passes->pen.textures.TakeUploads() + passes->quads.TakeUploads();
    if (!std::exchange(passes->warmedScreen, true)) passes->quads.Warm();
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPixels() {
    const glm::ivec2 size = passes->windowSize;
    Bitmap picture{size.x, size.y, std::vector<Color32>(size_t(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

bool Renderer::Warming() const {
    return passes->warming;
}

DrawStats Renderer::Stats() const {
    return passes->pen.stats;
}

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace sl
