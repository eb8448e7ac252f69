/*
 * Finds the atmosphere that a camera is drawn with. The enable and disable callbacks keep one
 * shared list, and the lookup goes through it only when the camera's own object has no enabled
 * atmosphere. A lasting default instance ends the search, so the returned reference has an object
 * behind it even when the list is empty.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// The one enabled last comes first.
std::vector<Ref<Atmosphere>>& EnabledAtmospheres() {
    return Lasting<std::vector<Ref<Atmosphere>>>();
}

} // namespace

ENGINE_DESCRIBE(Atmosphere, type) {
    type.Field("skyTop", &Atmosphere::skyTop)
        .Field("skyHorizon", &Atmosphere::skyHorizon)
        .Field("skyBase", &Atmosphere::skyBase)
        .Field("skyHeight", &Atmosphere::skyHeight)
        .Field("ambientSky", &Atmosphere::ambientSky)
        .Field("ambientGround", &Atmosphere::ambientGround)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogEnd", &Atmosphere::fogEnd)
        .Field("fogAmount", &Atmosphere::fogAmount)
        .Field("night", &Atmosphere::night)
        .Field("rimColor", &Atmosphere::rimColor);
}

const Atmosphere& Atmosphere::For(const Camera& camera) {
    if (const Ref<Atmosphere> own = camera.GetComponent<Atmosphere>(); own && own->IsEnabled()) {
        return *own;
    }
    for (const Ref<Atmosphere>& atmosphere : EnabledAtmospheres()) {
        // An atmosphere that shares its object with a camera is meant for that camera, so the
        // others pass over it whatever its layer.
        if (camera.GetLayers().Contains(atmosphere->Owner().Layer()) && !atmosphere->GetComponent<Camera>()) {
            return *atmosphere;
        }
    }
    return Lasting<Atmosphere>();
}

void Atmosphere::OnEnable() {
    // Inserting at the front is what lets the first match in `For` be the latest enabled.
    EnabledAtmospheres().emplace(EnabledAtmospheres().begin(), this);
}

void Atmosphere::OnDisable() {
    std::erase(EnabledAtmospheres(), this);
}

} // namespace engine
