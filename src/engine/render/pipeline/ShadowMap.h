#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

class Camera;
class ShaderProgram;

/// The sun's view of what a camera sees within the shadow distance. It moves by whole texels, so edges do not crawl.
class ShadowVolume {
public:
    ShadowVolume(const Camera& camera, Vector3 sunDirection, float strength);

    const Matrix4& ViewProjection() const { return _viewProjection; }
    /// How far in front of the camera shadows have faded away.
    float Reach() const { return _reach; }
    /// Sets the uniforms with which the program in use reads the map.
    void Apply(const ShaderProgram& program) const;

private:
    Matrix4 _viewProjection;
    float _reach;
    float _strength;
    float _texelSize = 0;
};

/// The depth texture that shadow casters are drawn into.
class ShadowMap {
public:
    /// Makes it the cleared target of drawing, at the size that the quality level asks for.
    void Begin();
    void Bind(int unit) const;

private:
    void Allocate(int size);

    int _size = 0;
    GlObject _texture;
    GlObject _framebuffer;
};

} // namespace engine
