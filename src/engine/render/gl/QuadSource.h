/*
 * Holds the GLSL for quads filled with plain colour, a rounded box, a glyph or a picture. The
 * vertex stage projects the corners and hands on what FIELD and SPRITE ask for, and the fragment
 * stage turns that into coverage and paint.
 */
#pragma once

namespace sl {

/// Both stages follow a head that defines VARYING, and FIELD and SPRITE for the kinds of patch that can come.
inline constexpr const char* kQuadVaryingSource = R"(
precision highp float;
VARYING vec4 color;
#if defined(FIELD) || defined(SPRITE)
VARYING vec2 uv;
#endif
#ifdef FIELD
flat VARYING vec4 shape;
flat VARYING vec2 look;
flat VARYING vec4 borderColor;
#endif
)";

// The flat outputs come from a single vertex of a triangle, so its vertices must agree on them,
// while color and uv blend across.
inline constexpr const char* kQuadVertexSource = R"(
uniform mat4 projection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inShape;
layout(location = 3) in vec2 inLook;
layout(location = 4) in vec4 inColor;
layout(location = 5) in vec4 inBorderColor;

void main() {
    gl_Position = projection * vec4(inPosition, 1.0);
    color = inColor;
#if defined(FIELD) || defined(SPRITE)
    uv = inUv;
#endif
#ifdef FIELD
    shape = inShape;
    look = inLook;
    borderColor = inBorderColor;
#endif
}
)";

// pixel is the uv span of one screen pixel, so a box edge with look.x at 0 fades over one pixel:
// 0.25 of a pixel outside leaves 0.5 - 0.25 = 0.25 cover. The picture is sampled before the test
// on look.y, since its mip level needs derivatives, which are undefined in a branch that varies by
// pixel.
inline constexpr const char* kQuadFragmentSource = R"(
uniform sampler2D glyphs;
uniform sampler2D sprite;
out vec4 shown;

void main() {
    shown = color;
#ifdef FIELD
    bool glyph = look.y == 1.0;
    float pixel = 0.7071 * length(vec4(dFdx(uv), dFdy(uv)));
    vec2 corner = abs(uv) - shape.xy;
    float outsideBox = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
    float outsideGlyph = (0.502 - textureLod(glyphs, uv, 0.0).r) * shape.x - shape.z;
    float outside = glyph ? outsideGlyph : outsideBox;
    // A distant glyph's edge must fade out within its field.
    float sharpness = 1.0 / ((glyph ? min(pixel * shape.y, shape.x) : pixel) + 2.0 * look.x);
    float cover = clamp(0.5 - outside * sharpness, 0.0, 1.0);
    if (look.x > 0.0) cover = cover * cover * (3.0 - 2.0 * cover);
    float inBorder = shape.w > 0.0 ? clamp(0.5 + (outside + shape.w) * sharpness, 0.0, 1.0) : 0.0;
    if (look.y < 1.5) shown = mix(color, borderColor, inBorder) * cover;
#endif
#if defined(SPRITE) && defined(FIELD)
    vec4 picture = texture(sprite, uv);
    if (look.y == 2.0) shown *= picture;
#elif defined(SPRITE)
    shown *= texture(sprite, uv, -0.4);
#endif
}
)";

}  // namespace sl
