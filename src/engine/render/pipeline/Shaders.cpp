/*
 * Holds the GLSL of the surface, sky, composite and shape programs. The surface shaders and the
 * sky call `SkyColor`, so the gradient's source has to stand before theirs. Defines such as
 * `SKINNED`, `LIT` and `SHADOWED` choose the variant, and both stages need the same ones for their
 * outputs and inputs to match. Light is worked out for each vertex, leaving the fragment stage
 * with textures and shadows. Colours leave the surface and shape shaders already multiplied by
 * their alpha.
 */
#include "engine/render/pipeline/Shaders.h"

namespace engine::Shaders {

// Expects a unit direction. `uSkyRamp` is the start and 1 / length of the ramp, in sines: with (0,
// 2), a height of 0.25 gives an even mix.
const std::string_view SKY_GRADIENT = R"(
uniform vec3 uSkyHorizon;
uniform vec3 uSkyTop;
uniform vec2 uSkyRamp;

vec3 SkyColor(vec3 direction) {
    return mix(uSkyHorizon, uSkyTop, clamp((direction.y - uSkyRamp.x) * uSkyRamp.y, 0.0, 1.0));
}
)";

// Additive surfaces get a cover of 0, so they hide nothing behind them and fog only dims them.
// Cofactors keep normals upright under uneven scale without an inverse, and `uHandedness` gives
// their sign. `vSunlight` holds the colour that full shadow takes away, and in its last part the
// fade towards the shadows' end. With fill 0.25, sun 0.75 and strength 1, light is 1 and shade is
// 0.5, so half of `base` is taken. The shadow point moves along the normal, to keep a surface from
// shading itself.
const std::string_view SURFACE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat3x4 aRows;
layout(location = 9) in vec4 aTint;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec3 uTowardsLight[3];
uniform vec3 uLightColor[3];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFog; // start, 1 / length, amount
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uRim;
uniform vec4 uStyle; // is transparent, is additive, is two-sided, is fogged
uniform float uHandedness;

#ifndef DEPTH_ONLY
out vec4 vColor;
#endif
#ifdef SKINNED
uniform mat4 uPose[MAX_BONES];
#endif
#if defined TEXTURED || defined GLOW_TEXTURED
out vec2 vUv;
#endif
#ifdef TEXTURED
out vec3 vAdded;
#endif
#ifdef GLOW_TEXTURED
out float vClarity;
#endif
#ifdef SHADOWED
uniform mat4 uWorldToShadow;
uniform vec4 uShadow; // end, 1 / fade length, strength, offset along the normal
out vec4 vSunlight;
out vec3 vShadowPoint;
#endif

vec3 Unit(vec3 v) {
    return v * inversesqrt(max(dot(v, v), 1e-30));
}

mat4x3 Placement() {
#ifdef SKINNED
    ivec4 joints = ivec4(aJoints);
    return mat4x3(uPose[joints.x]) * aWeights.x + mat4x3(uPose[joints.y]) * aWeights.y +
           mat4x3(uPose[joints.z]) * aWeights.z + mat4x3(uPose[joints.w]) * aWeights.w;
#else
    return transpose(aRows);
#endif
}

vec3 WorldNormal(mat4x3 m, vec3 ray) {
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = Unit(cofactors * aNormal) * uHandedness;
    return uStyle.z * dot(normal, ray) > 0.0 ? -normal : normal;
}

vec3 LightFrom(int light, vec3 normal) {
    return uLightColor[light] * max(dot(normal, uTowardsLight[light]), 0.0);
}

void main() {
    mat4x3 placement = Placement();
    vec3 world = placement * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(world, 1.0);
#if defined TEXTURED || defined GLOW_TEXTURED
    vUv = aUv;
#endif
#ifndef DEPTH_ONLY
    vec3 ray = Unit(world - uEye);
    float depth = dot(world - uEye, uForward);
    float fog = clamp((depth - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z * uStyle.w;
    vec4 surface = aColor * aTint * uColor;
    float alpha = mix(1.0, surface.a, uStyle.x);
    float cover = alpha * (1.0 - uStyle.y);
    float clarity = alpha * (1.0 - fog);
    vec3 base = surface.rgb * clarity;
    vec3 added = SkyColor(ray) * fog * cover;
#ifdef GLOW_TEXTURED
    vClarity = clarity;
#else
    added += uEmission * clarity;
#endif
#ifdef LIT
    // Lights add up as squares, which is near enough to linear light.
    vec3 normal = WorldNormal(placement, ray);
    vec3 fill = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) + LightFrom(1, normal) + LightFrom(2, normal);
    vec3 sun = LightFrom(0, normal);
    vec3 light = sqrt(fill + sun);
    float grazing = 1.0 - abs(dot(normal, ray));
    added += uRim * grazing * grazing * grazing * (0.55 + 0.35 * normal.y) * clarity;
#ifdef SHADOWED
    vSunlight = vec4(base * (light - sqrt(fill + sun * (1.0 - uShadow.z))), (uShadow.x - depth) * uShadow.y);
    vShadowPoint = (uWorldToShadow * vec4(world + normal * uShadow.w, 1.0)).xyz;
#endif
    base *= light;
#endif
#ifdef TEXTURED
    vColor = vec4(base, cover);
    vAdded = added;
#else
    vColor = vec4(base + added, cover);
#endif
#endif
}
)";

// Texels are expected with alpha already multiplied in, which is why `vAdded` needs the factor
// `texel.a` but the colour doesn't. A cutout drops texels below half and divides the rest back to
// full cover: (0.4, 0.4, 0.4, 0.8) becomes (0.5, 0.5, 0.5, 1). This happens in depth-only variants
// too, so shadows have the same holes. Shadow is taken off before the texture is applied, as
// `vSunlight` has no texture in it.
const std::string_view SURFACE_FRAGMENT = R"(
#ifndef DEPTH_ONLY
in vec4 vColor;
out vec4 oColor;
#endif
#if defined TEXTURED || defined GLOW_TEXTURED
in vec2 vUv;
#endif
#ifdef TEXTURED
uniform mediump sampler2D uTexture;
in vec3 vAdded;
#endif
#ifdef GLOW_TEXTURED
uniform mediump sampler2D uGlowTexture;
uniform vec3 uEmission;
in float vClarity;
#endif
#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
in vec4 vSunlight;
in vec3 vShadowPoint;
#endif

void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
    if (texel.a < 0.5) {
        discard;
    }
    texel /= texel.a;
#endif
#endif
#ifndef DEPTH_ONLY
    vec4 color = vColor;
#ifdef SHADOWED
    color.rgb -= vSunlight.rgb * ((1.0 - texture(uShadowMap, vShadowPoint)) * clamp(vSunlight.a, 0.0, 1.0));
#endif
#ifdef TEXTURED
    color = color * texel + vec4(vAdded * texel.a, 0.0);
#endif
#ifdef GLOW_TEXTURED
    color.rgb += texture(uGlowTexture, vUv).rgb * uEmission * vClarity;
#endif
    oColor = color;
#endif
}
)";

// Vertices 0, 1 and 2 get `vUv` (0, 0), (0, 2) and (2, 0), thus corners (-1, -1), (-1, 3) and (3,
// -1). The visible part spans `vUv` 0 to 1, and there is no diagonal seam. Depth equals w, which
// is the far plane.
const std::string_view SCREEN_VERTEX = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// `uAcross` and `uUpwards` span the whole view, from the corner ray at `vUv` (0, 0). The sum
// changes length over the screen, so it is normalised for each pixel.
const std::string_view SKY_FRAGMENT = R"(
uniform vec3 uCornerRay;
uniform vec3 uAcross;
uniform vec3 uUpwards;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = vec4(SkyColor(normalize(uCornerRay + uAcross * vUv.x + uUpwards * vUv.y)), 1.0);
}
)";

// With `SMOOTH_EDGES`, brightness 1 above and 0 below gives rising 1 and falling -1, so `along` is
// (2, 0), which follows the edge. Two samples up to 0.75 pixels either way are then averaged.
// Below a contrast of 0.03 the reach is 0 and the pixel stays as it was; the lower bound on the
// divisor covers flat areas. The plain variant copies texel for pixel, so picture and target must
// line up from the same corner.
const std::string_view COMPOSITE_FRAGMENT = R"(
uniform mediump sampler2D uPicture;
in vec2 vUv;
out vec4 oColor;

#ifdef SMOOTH_EDGES
uniform vec2 uPixel;

float Brightness(float x, float y) {
    return dot(textureLod(uPicture, vUv + vec2(x, y) * uPixel, 0.0).rgb, vec3(0.3, 0.55, 0.15));
}

// Finds the direction of an edge from the pixel's four corners, and blurs along it.
void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(rising - falling, -rising - falling);
    float contrast = length(along);
    vec2 reach = along / max(contrast, 1e-4) * smoothstep(0.03, 0.12, contrast) * 0.75 * uPixel;
    oColor = (textureLod(uPicture, vUv + reach, 0.0) + textureLod(uPicture, vUv - reach, 0.0)) * 0.5;
}
#else
void main() {
    oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
#endif
)";

// Takes plain colours and multiplies alpha in: (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
const std::string_view SHAPE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;

void main() {
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour was multiplied before interpolation, so a fully clear corner adds none of its hue to
// the blend.
const std::string_view SHAPE_FRAGMENT = R"(
in vec4 vColor;
out vec4 oColor;

void main() {
    oColor = vColor;
}
)";

} // namespace engine::Shaders
