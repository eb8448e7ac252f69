/*
 * Keeps a process-wide table from names to references, so that code can reach a scene object
 * without a link to it. A reference enters the table on creation, after working out its type, and
 * leaves it on destruction. Lookups by name go through Find.
 */
#include "shell/scenes/SceneObjectReference.h"

namespace {

constexpr std::string_view LOG_TAG = "[SceneObjectReference] ";

} // namespace

ENGINE_DESCRIBE(SceneObjectReference, type) {
    type.Field("_nameOverride", &SceneObjectReference::_nameOverride)
        .Field("_component", &SceneObjectReference::_component);
}

// The type is the component's own when one is set, else that of a plain scene object. The two
// match tests read it, so it has to be worked out again if the component changes.
void SceneObjectReference::Initialize() {
    _type = _component ? &_component->GetType() : &SceneObject::StaticType();
}

Ref<SceneObject> SceneObjectReference::FindGameObject(const std::string& name) {
    const Ref<SceneObjectReference> reference = Find(name);
    return reference ? &reference->Owner() : nullptr;
}

void SceneObjectReference::RegisterReference(SceneObjectReference& reference) {
    // The first holder of a name keeps it: with two references named Door, try_emplace leaves the
    // first in place and the second is only logged. The name must stay the same until removal,
    // which looks it up afresh.
    if (!_sReferencesDict.try_emplace(reference._pName(), &reference).second) {
        Log::Error("{}Already registered reference named '{}'", LOG_TAG, reference._pName());
    }
}

void SceneObjectReference::UnregisterReference(const SceneObjectReference& reference) {
    // A duplicate that was refused must not take the name from the reference that holds it.
    if (Find(reference._pName()) == &reference) {
        _sReferencesDict.erase(reference._pName());
    } else {
        Log::Warning("{}Reference named '{}' not registered", LOG_TAG, reference._pName());
    }
}

bool SceneObjectReference::DoesReferenceMatchType(const SceneObjectReference& reference, const Type& type) {
    // Accepts derived types too, whereas the exact test below compares the addresses of the type
    // objects.
    return reference._type->IsA(type);
}

bool SceneObjectReference::DoesReferenceExactlyMatchType(const SceneObjectReference& reference, const Type& type) {
    return reference._type == &type;
}

Ref<SceneObjectReference> SceneObjectReference::Find(const std::string& name) {
    const auto entry = _sReferencesDict.find(name);
    // An empty name finds nothing, whatever the table holds.
    return !name.empty() && entry != _sReferencesDict.end() ? entry->second : nullptr;
}

void SceneObjectReference::OnCreate() {
    Initialize();
    RegisterReference(*this);
}
