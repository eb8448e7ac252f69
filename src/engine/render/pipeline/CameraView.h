#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/ShadowMap.h"

#include <optional>

namespace engine {

/// All that one camera draws in this frame: what it sees and what casts shadows there, sorted, and in which light.
class CameraView {
public:
    explicit CameraView(const Camera& camera);

    const Camera& GetCamera() const { return _list.GetCamera(); }
    const DrawList& List() const { return _list; }
    const Lighting& GetLighting() const { return _lighting; }
    /// None when no shadow is drawn.
    const std::optional<ShadowVolume>& Shadows() const { return _shadows; }
    bool IsEmpty() const { return _list.Opaque().empty() && _list.Transparent().empty(); }

private:
    void AddRenderers();
    void AddRequestedMeshes();
    /// Tells the list how to use what lies in the box. False when it has no use.
    bool Admit(const Bounds& box, bool castsShadows);

    DrawList _list;
    Lighting _lighting;
    Frustum _frustum;
    Plane _eyePlane;
    std::optional<ShadowVolume> _shadows;
    std::optional<Frustum> _casterFrustum;
};

} // namespace engine
