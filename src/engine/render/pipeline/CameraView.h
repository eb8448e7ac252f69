#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/ShadowMap.h"

#include <optional>
#include <span>

namespace engine {

class Material;
class Renderer;

/// All that one camera draws in this frame: what it sees and what casts shadows there, sorted, and in which light.
class CameraView {
public:
    /// What a view takes in of the camera's layers.
    enum class eScope {
        /// What is in sight or casts a shadow into it.
        SEEN,
        /// One item of each way in which the renderers can be drawn, with a shadow falling on it or without, for
        /// drawing each way once before play.
        EVERYTHING,
        /// Only the materials given, the same way, each on a quad before the camera.
        GIVEN
    };

    /// `materials` are for a view of the given ones, and no renderer need show them.
    explicit CameraView(const Camera& camera, eScope scope = eScope::SEEN,
                        std::span<const Material* const> materials = {});

    const Camera& GetCamera() const { return _list.GetCamera(); }
    const DrawList& List() const { return _list; }
    const Lighting& GetLighting() const { return _lighting; }
    /// None when no shadow is drawn.
    const std::optional<ShadowVolume>& Shadows() const { return _shadows; }
    bool IsEmpty() const { return _list.Opaque().empty() && _list.Transparent().empty(); }

private:
    void AddRenderers();
    /// Submits the renderer in each way in which it can be drawn: seen, casting a shadow, and with a shadow on it or
    /// without.
    void AddInEveryUse(Renderer& renderer);
    void AddGiven(std::span<const Material* const> materials);
    void AddRequestedMeshes();
    /// Tells the list how to use what lies in the box. False when it has no use.
    bool Admit(const Bounds& box, bool castsShadows);

    eScope _scope;
    DrawList _list;
    Lighting _lighting;
    Frustum _frustum;
    Plane _eyePlane;
    std::optional<ShadowVolume> _shadows;
    std::optional<Frustum> _casterFrustum;
};

} // namespace engine
