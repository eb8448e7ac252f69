#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Material;

/// Something that cameras draw while it is enabled. A subclass says where it is, and submits its meshes when seen.
class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component)

public:
    Renderer();
    ~Renderer() override;

    /// All that are active and enabled, in no particular order.
    static const std::vector<Renderer*>& Running();

    /// One for each submesh; the last also serves the submeshes beyond.
    const std::vector<Ref<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }
    /// The first material, which others may share.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// The first material, replaced on first use by a copy that is this renderer's alone.
    Material& OwnMaterial();

    /// Multiplies the materials' colour. Differently tinted renderers still share a batch.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Only opaque and cut-out materials cast shadows.
    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool castsShadows) { _castsShadows = castsShadows; }

    virtual Bounds WorldBounds() const = 0;
    /// Called only while a frame is drawn, once for each camera that sees this renderer or its shadow. Geometry that
    /// is made each frame goes into a `Mesh` that the renderer keeps.
    virtual void Submit(DrawList& list) = 0;
    /// For drawing everything once before play: submits what the renderer draws when it shows anything, even while it
    /// shows nothing.
    virtual void SubmitStandIn(DrawList& list) { Submit(list); }

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

    const Material& MaterialFor(int submesh) const;

private:
    static constexpr int UNLISTED = -1;

    void Unlist();

    std::vector<Ref<Material>> _materials;
    std::unique_ptr<Material> _ownMaterial;
    Color _tint = Colors::WHITE;
    bool _castsShadows = true;
    int _listIndex = UNLISTED;
};

} // namespace engine
