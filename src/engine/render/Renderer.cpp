/*
 * Keeps a shared list of the enabled renderers and picks the material for each submesh. OnEnable
 * appends a renderer and notes its index, with which Unlist later removes it without a search.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Renderer*>& EnabledRenderers() {
    return Lasting<std::vector<Renderer*>>();
}

} // namespace

ENGINE_DESCRIBE(Renderer, type) {
    type.Field("materials", &Renderer::_materials)
        .Shorthand("material", &Renderer::SetSharedMaterial)
        .Field("tint", &Renderer::_tint)
        .Field("castsShadows", &Renderer::_castsShadows);
}

Renderer::Renderer() = default;

Renderer::~Renderer() {
    Unlist();
}

const std::vector<Renderer*>& Renderer::Running() {
    return EnabledRenderers();
}

Ref<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? Ref<Material>() : _materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (_materials.empty()) {
        _materials.emplace_back();
    }
    _materials.front() = material;
}

Material& Renderer::OwnMaterial() {
    // A material set from outside since the last call no longer matches the own copy, so a new
    // copy is made from it.
    if (!_ownMaterial || SharedMaterial().Get() != _ownMaterial.get()) {
        _ownMaterial = std::make_unique<Material>(MaterialFor(0));
        SetSharedMaterial(_ownMaterial.get());
    }
    return *_ownMaterial;
}

const Material& Renderer::MaterialFor(int submesh) const {
    // With two materials, submesh 5 gets index 1; with none, the index is -1 and the default
    // serves, as for a null entry.
    const int index = std::min(submesh, static_cast<int>(_materials.size()) - 1);
    return index >= 0 && _materials[index] ? *_materials[index] : Material::Default();
}

void Renderer::OnEnable() {
    _listIndex = static_cast<int>(EnabledRenderers().size());
    EnabledRenderers().push_back(this);
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    if (_listIndex == UNLISTED) {
        return;
    }
    std::vector<Renderer*>& renderers = EnabledRenderers();
    // The last entry fills the gap: removing A from A, B, C leaves C, B, and C takes index 0.
    // UNLISTED is set last, because this renderer may itself be the last entry.
    renderers[_listIndex] = renderers.back();
    renderers[_listIndex]->_listIndex = _listIndex;
    renderers.pop_back();
    _listIndex = UNLISTED;
}

} // namespace engine
