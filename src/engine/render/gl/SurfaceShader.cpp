/*
 * Builds the variants of the surface shader and sets them up for drawing. SetFrame fills one
 * uniform buffer that the variants share, and Use then picks a program by its feature bits and
 * sets what differs per draw. WarmUp and Use fill the same table through Compile, so a variant
 * that either has built is not built again.
 */
#include "engine/render/gl/SurfaceShader.h"

#include "engine/render/frame/LampMap.h"
#include "engine/render/gl/GlAssets.h"
#include "engine/render/gl/SurfaceSource.h"

namespace sl {

namespace {

/// The shader's Frame block.
struct FrameBlock {
    // Order and sizes must mirror the std140 Frame block, which holds just mat4 and vec4 and so
    // has no padding: 288 bytes.
    Mat4 viewProjection, shadowProjection;
    Vec4 eye;
    Color ambientSky, ambientEquator, ambientGround, directLight;
    Vec4 lightDirection;
    Color indoorLight;
    Vec4 lampPlacement;
    Color horizon;
    Vec4 ranges;
};

}  // namespace

SurfaceShader::~SurfaceShader() {
    // Variants that were never compiled hold 0, which glDeleteProgram ignores.
    for (const Variant& variant : variants) glDeleteProgram(variant.program);
}

void SurfaceShader::SetFrame(const View& view, const Lighting& lighting, const Mat4& shadowProjection,
                             Vec4 lampPlacement) {
    // The haze depth is stored inverted so that the shader multiplies: haze from 50 to 250 gives
    // 0.005, and a depth of 150 is (150 - 50) * 0.005 = half hazed. The two ends must differ.
    const FrameBlock block{view.viewProjection,
                           shadowProjection,
                           {view.eye, lighting.nightGlow},
                           lighting.ambientSky,
                           lighting.ambientEquator,
                           lighting.ambientGround,
                           lighting.directLight,
                           {Normalized(lighting.lightDirection), 0},
                           lighting.indoorLight,
                           lampPlacement,
                           lighting.horizon,
                           {lighting.hazeStart, 1 / (lighting.hazeEnd - lighting.hazeStart), LampMap::kRange, 0}};
    // This also binds the buffer to the general target that glBufferData fills next. Compile
    // assigns no binding to the block, so it reads from 0.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void SurfaceShader::Use(unsigned features, const Material& material) {
    Use(features, material.tint, {material.tiling, material.unlit, 0});
}

void SurfaceShader::UseSilhouette(Color color, Vec2 swell, float pull) {
    Use(kSilhouette, color, {swell, pull, 0});
}

bool SurfaceShader::WarmUp(bool shadows) {
    for (unsigned features = 0; features < variants.size(); ++features) {
        // Shadows and lamps light only the outdoors, and a silhouette has nothing else.
        const bool lit = features & (kShadowed | kLampLit);
        // LAMP_LIT code reads `outside`, which is declared only under OUTDOORS, so 8 alone could
        // not compile. With shadows 11 of the 17 variants pass, without them 7.
        const bool used = (shadows || !(features & kShadowed)) && (!lit || features & kOutdoors) &&
                          (!(features & kSilhouette) || features == kSilhouette);
        if (!used || variants[features].program) continue;
        variants[features] = Compile(features);
        return true;
    }
    return false;
}

void SurfaceShader::Use(unsigned features, Color tint, Vec4 settings) {
    Variant& variant = variants[features];
    if (!variant.program) variant = Compile(features);
    // Counted at the first use rather than at compiling, so a variant that WarmUp built still
    // counts once.
    if (!std::exchange(variant.used, true)) ++firstDraws;
    glUseProgram(variant.program);
    glUniform4f(variant.tint, tint.r, tint.g, tint.b, tint.a);
    glUniform4fv(variant.settings, 1, &settings.x);
}

SurfaceShader::Variant SurfaceShader::Compile(unsigned features) {
    std::string head = "#version 300 es\n";
    // The names must keep the order of the Feature bits, lowest first: 3 defines TEXTURED and
    // OUTDOORS.
    for (const char* name : {"TEXTURED", "OUTDOORS", "SHADOWED", "LAMP_LIT", "SILHOUETTE"}) {
        if (features & 1) head += fmt::format("#define {}\n", name);
        features >>= 1;
    }
    // The varying source begins with a line break, which ends the #define put before it.
    const GLuint program = LinkProgram(head + "#define VARYING out" + kSurfaceVaryingSource + kSurfaceVertexSource,
                                       head + "#define VARYING in" + kSurfaceVaryingSource + kSurfaceFragmentSource);

    // glUniform1i acts on the current program, so this comes first. Samplers that a variant does
    // not use have location -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "paintMap"), kPaintUnit);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowUnit);
    glUniform1i(glGetUniformLocation(program, "lampMap"), kLampUnit);
    return {program, glGetUniformLocation(program, "tint"), glGetUniformLocation(program, "settings")};
}

}  // namespace sl
