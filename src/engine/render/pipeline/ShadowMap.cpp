#include "engine/render/pipeline/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Shadows are whole up to the shadow distance, and fade over this share of it beyond.
constexpr float FADE_SHARE = 0.3f;
/// How far towards the sun things outside the view still cast their shadows into it.
constexpr float CASTER_RANGE = 40;
/// Surfaces look the map up this many texels above themselves, so that they do not shade themselves.
constexpr float NORMAL_OFFSET = 1.3f;
/// Keeps rounding errors from changing the size of a texel between frames.
constexpr float RADIUS_STEP = 0.5f;
/// Around what the surfaces in sight can read: their offset along the normal, the neighbour that filtering takes in,
/// and rounding.
constexpr float LOOKUP_MARGIN_TEXELS = 4;
/// Beyond the reach the shadows have faded away; this keeps rounding there from reading an undrawn texel.
constexpr float LOOKUP_DEPTH_MARGIN = 1.05f;

/// The sun's axes, with the world's x along the map's rows: the edges of the lanes then have no stairs.
Matrix4 SunView(Vector3 direction) {
    const Vector3 up = Math::Normalised(glm::cross(direction, Axis::RIGHT));
    return glm::mat4_cast(glm::inverse(Math::LookRotation(direction, up)));
}

/// Widens a texel until a unit along x is a whole number of them, so that shifting the world moves no shadow.
float AlignedTexelSize(float size, const Matrix4& sunView) {
    const float unitLength = std::abs(sunView[0][0]);
    const float texelsPerUnit = std::floor(unitLength / size);
    return texelsPerUnit >= 1 ? unitLength / texelsPerUnit : size;
}

} // namespace

ShadowVolume::ShadowVolume(const Camera& camera, Vector3 sunDirection, float strength)
    : _reach(std::min(Quality::ShadowDistance() * (1 + FADE_SHARE), camera.FarClip())), _strength(strength) {
    // A sphere around the view keeps its size as the camera turns.
    const Vector3 farCentre = camera.ViewportToWorld({0.5f, 0.5f, _reach});
    const float halfDiagonal = glm::distance(farCentre, camera.ViewportToWorld({0, 0, _reach}));
    const float equidistant = (_reach + halfDiagonal * halfDiagonal / _reach) / 2;
    const float centreDepth = camera.IsOrthographic() ? _reach / 2 : std::min(equidistant, _reach);
    const float radius = std::ceil(std::hypot(halfDiagonal, _reach - centreDepth) / RADIUS_STEP) * RADIUS_STEP;

    const Matrix4 view = SunView(sunDirection);
    const auto texels = static_cast<float>(Quality::ShadowMapSize());
    _texelSize = AlignedTexelSize(2 * radius / texels, view);
    const Vector3 centre = Math::TransformPoint(view, camera.ViewportToWorld({0.5f, 0.5f, centreDepth}));
    const Vector2 low = (glm::round(Vector2(centre) / _texelSize) - texels / 2) * _texelSize;
    const Vector2 high = low + texels * _texelSize;
    _viewProjection =
        glm::ortho(low.x, high.x, low.y, high.y, centre.z - radius - CASTER_RANGE, centre.z + radius) * view;
    _lookedUp = LookedUpIn(camera, texels);
}

Rect ShadowVolume::LookedUpIn(const Camera& camera, float texels) const {
    // Only points in sight read the map, and beyond the reach they ignore what they read. The sun's projection is
    // parallel, so the corners of that part of the view bound what they can read.
    const float farthest = std::min(_reach * LOOKUP_DEPTH_MARGIN, camera.FarClip());
    Vector2 low(texels);
    Vector2 high(0);
    for (const float depth : {camera.NearClip(), farthest}) {
        for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
            const Vector3 clip = Math::TransformPoint(_viewProjection, camera.ViewportToWorld({corner, depth}));
            const Vector2 texel = (Vector2(clip) * 0.5f + 0.5f) * texels;
            low = glm::min(low, texel);
            high = glm::max(high, texel);
        }
    }
    low = glm::clamp(glm::floor(low - LOOKUP_MARGIN_TEXELS), 0.0f, texels);
    high = glm::clamp(glm::ceil(high + LOOKUP_MARGIN_TEXELS), low, Vector2(texels));
    return Rect::FromMinMax(low, high);
}

void ShadowVolume::Apply(const ShaderProgram& program) const {
    const Matrix4 clipToMap = Math::Compose(Vector3(0.5f), Quaternion(), Vector3(0.5f));
    const float fadeLength = _reach * FADE_SHARE / (1 + FADE_SHARE);
    program.Set("uWorldToShadow", clipToMap * _viewProjection);
    program.Set("uShadow", Vector4(_reach, 1 / fadeLength, _strength, _texelSize * NORMAL_OFFSET));
}

void ShadowMap::Begin(const ShadowVolume& volume) {
    if (_size != Quality::ShadowMapSize()) {
        Allocate(Quality::ShadowMapSize());
    }
    Framebuffer::Use(_framebuffer.Id(), Vector2Int(_size));
    // Cleared whole, which a software renderer does faster than a part.
    glClear(GL_DEPTH_BUFFER_BIT);
    const Rect& area = volume.LookedUp();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
              static_cast<GLsizei>(area.height));
}

void ShadowMap::End() {
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
}

void ShadowMap::Allocate(int size) {
    _size = size;
    _texture = GlObject(GlObject::eKind::TEXTURE);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    const GLint filter = Quality::HasSoftShadows() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    _framebuffer = GlObject(GlObject::eKind::FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(), 0);
}

} // namespace engine
