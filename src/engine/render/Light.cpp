/*
 * Keeps one shared list of the enabled lights, in the order in which they were enabled.
 */
#include "engine/render/Light.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Light, type) {
    type.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadowStrength", &Light::shadowStrength);
}

const std::vector<Ref<Light>>& Light::Running() {
    return Lasting<std::vector<Ref<Light>>>();
}

void Light::OnEnable() {
    Lasting<std::vector<Ref<Light>>>().emplace_back(this);
}

// Shifts the later entries down, so do not disable a light while walking `Running()`.
void Light::OnDisable() {
    std::erase(Lasting<std::vector<Ref<Light>>>(), this);
}

} // namespace engine
