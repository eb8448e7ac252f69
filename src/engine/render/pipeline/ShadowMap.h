#pragma once

#include "engine/math/Geometry.h"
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
    /// The texels of the map that the surfaces in sight can read, in whole texels from its bottom left corner. Casters
    /// need to be drawn only there.
    const Rect& LookedUp() const { return _lookedUp; }
    /// Sets the uniforms with which the program in use reads the map.
    void Apply(const ShaderProgram& program) const;

private:
    Rect LookedUpIn(const Camera& camera, float texels) const;

    Matrix4 _viewProjection;
    float _reach;
    float _strength;
    float _texelSize = 0;
    Rect _lookedUp;
};

/// The depth texture that shadow casters are drawn into.
class ShadowMap {
public:
    /// Makes it the cleared target of drawing, at the size that the quality level asks for. Drawing is cut to the part
    /// of it that is looked up.
    void Begin(const ShadowVolume& volume);
    /// Lets drawing reach the whole of the next target again.
    static void End();
    void Bind(int unit) const;

private:
    void Allocate(int size);

    int _size = 0;
    GlObject _texture;
    GlObject _framebuffer;
};

} // namespace engine
