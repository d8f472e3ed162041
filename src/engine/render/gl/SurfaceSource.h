/*
 * Holds the GLSL that lights and paints the world's surfaces. The vertex stage poses each vertex
 * and works out its light, blending indoor and outdoor light by the instance's indoorness; `own`
 * is the share of paint shown without shading, so 1 leaves it unlit. Colour is premultiplied by
 * alpha in `lit`. Sunlight and lamplight travel apart from it when the fragment stage must first
 * weigh them by the shadow map or the lamp map. SILHOUETTE skips all lighting, and instead pulls
 * the vertex towards the eye and pushes it outward on screen. The varyings in between depend on
 * the same feature defines in both stages, so the two must be built with the same set.
 */
#pragma once

namespace sl {

// Colours are multiplied as they are shown, without a trip through linear light: cheaper, and softer to the eye.

inline constexpr char kSurfaceVertexSource[] = R"(
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 shadowProjection;
    vec4 eye;             // w: night glow
    vec4 ambientSky, ambientEquator, ambientGround, directLight, lightDirection, indoorLight;
    vec4 lampPlacement;
    vec4 horizon;
    vec4 ranges;          // start of the haze, 1 / its depth, the lamp map's full light
};
uniform vec4 tint;
uniform vec4 settings;    // tiling, unlit; for a silhouette: swell, pull

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;  // joint, glow, night glow, gloss
layout(location = 5) in mat3x4 pose;
layout(location = 8) in vec4 instanceTint;
layout(location = 9) in vec3 instanceTraits;  // texture offset, indoorness

void main() {
    vec3 world = vec4(position, 1.0) * pose;
    vec3 n = vec4(normal, 0.0) * pose;
    n *= inversesqrt(max(dot(n, n), 1e-12));
    vec3 toEye = normalize(eye.xyz - world);

#ifdef SILHOUETTE
    gl_Position = viewProjection * vec4(world + toEye * settings.z, 1.0);
    vec4 along = viewProjection * vec4(n, 0.0);
    vec2 outward = (along.xy * gl_Position.w - gl_Position.xy * along.w) * settings.yx;
    gl_Position.xy += outward * inversesqrt(max(dot(outward, outward), 1e-20)) * settings.xy * gl_Position.w;
    lit = vec4(tint.rgb * tint.a, tint.a);
#else
    gl_Position = viewProjection * vec4(world, 1.0);
    vec4 paint = color * instanceTint * tint;
    paint.rgb *= paint.a;
    float own = max(settings.z, max(traits.y, traits.z * eye.w));

    // A ceiling full of lights: tops are brightest, and each wall differs a little so that corners read.
    vec3 ambient = indoorLight.rgb * (0.83 + (n.y > 0.0 ? 0.13 : 0.02) * n.y + 0.035 * n.x - 0.03 * n.z +
                                      0.09 * max(dot(n, toEye), 0.0));
    vec3 direct = vec3(0.0);
    vec3 shine = indoorLight.rgb;
    vec3 shineDirection = vec3(0.27, 0.93, -0.25);
#ifdef OUTDOORS
    float outside = 1.0 - instanceTraits.z;
    float facing = dot(n, lightDirection.xyz);
    vec3 sky = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    ambient = mix(ambient, sky * (1.0 + 0.06 * facing), outside);
    direct = directLight.rgb * outside * max(facing, 0.0) * (1.5 - 0.5 * facing);
    shine = mix(shine, directLight.rgb * 2.0, outside);
    shineDirection = mix(shineDirection, lightDirection.xyz, outside);
    // Depth rather than distance, since only that is right in the middle of a large triangle.
    haze = vec4(horizon.rgb, (gl_Position.w - ranges.x) * ranges.y * (1.0 - 0.5 * own));
#endif
    float highlight = max(dot(n, normalize(toEye + shineDirection)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    vec3 gleam = shine * (0.2 * traits.w * highlight * highlight * paint.a);

    vec3 sunlit = paint.rgb * direct * (1.0 - own);
    lit = vec4(mix(paint.rgb * ambient + gleam, paint.rgb, own), paint.a * (1.0 - settings.z * traits.y));
#ifdef SHADOWED
    sunlight = sunlit;
    shadowPoint = (shadowProjection * vec4(world + n * 0.07 + lightDirection.xyz * 0.04, 1.0)).xyz * 0.5 + 0.5;
#else
    lit.rgb += sunlit;
#endif
#ifdef TEXTURED
    paintPoint = (uv + instanceTraits.xy) * settings.xy;
#endif
#ifdef LAMP_LIT
    lamplight = paint.rgb * (outside * (1.0 - own) * eye.w * ranges.z * (0.7 + 0.3 * n.y) *
                             clamp(1.35 - 0.17 * world.y, 0.0, 1.0));
    lampPoint = (world.xz + n.xz * 0.6 - lampPlacement.xy) * lampPlacement.zw;
#endif
#endif
}
)";

/// What passes between the stages; each defines VARYING its own way.
inline constexpr char kSurfaceVaryingSource[] = R"(
precision highp float;
VARYING vec4 lit;
#ifdef TEXTURED
VARYING vec2 paintPoint;
#endif
#ifdef OUTDOORS
VARYING vec4 haze;
#endif
#ifdef SHADOWED
VARYING vec3 sunlight;
VARYING vec3 shadowPoint;
#endif
#ifdef LAMP_LIT
VARYING vec3 lamplight;
VARYING vec2 lampPoint;
#endif
)";

inline constexpr char kSurfaceFragmentSource[] = R"(
uniform sampler2D paintMap;
uniform highp sampler2DShadow shadowMap;
uniform sampler2D lampMap;
out vec4 pixel;

void main() {
    pixel = lit;
#ifdef SHADOWED
    vec2 offCentre = abs(shadowPoint.xy - 0.5);
    float beyondMap = clamp(max(offCentre.x, offCentre.y) * 12.0 - 5.0, 0.0, 1.0);
    pixel.rgb += sunlight * max(texture(shadowMap, shadowPoint), beyondMap);
#endif
#ifdef LAMP_LIT
    pixel.rgb += lamplight * texture(lampMap, lampPoint).rgb;
#endif
#ifdef TEXTURED
    pixel *= texture(paintMap, paintPoint, -0.6);
#endif
#ifdef OUTDOORS
    pixel.rgb = mix(pixel.rgb, haze.rgb * pixel.a, clamp(haze.a, 0.0, 1.0));
#endif
}
)";

}  // namespace sl
