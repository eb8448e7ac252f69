/*
 * Creates actors from templates and keeps the registry that finds them by id. OnCreate gives an
 * actor its id and enters it, OnDestroy takes it out, and the static lookups read the same shared
 * record. The map and the id list change together in those two methods.
 */
#include "actors/core/ActorDataBase.h"

#include "actors/core/ActorLogicBase.h"
#include "foundation/GlobalDefines.h"

namespace BraskoActor {

namespace {

struct ActorRegistry {
    int nextIdActor = 0;
    std::map<int, Ref<ActorLogicBase>> actors;
    std::vector<int> ids;
};

} // namespace

ENGINE_DESCRIBE(ActorDataBase, type) {
    type.Field("_healthMaxBase", &ActorDataBase::_healthMaxBase).Field("_moveSystType", &ActorDataBase::_moveSystType);
}

Ref<ActorLogicBase> ActorDataBase::CreateActor(std::string_view templateName, Vector3 position, Quaternion rotation,
                                               const DataBlueprints::DataBlueprint* blueprint) {
    const Ref<SceneObject> original = templateName.empty() ? nullptr : Resources::Load<SceneObject>(templateName);
    if (!original) {
        return nullptr;
    }
    const Ref<SceneObject> copy = Instantiate(*original);
    const Ref<ActorLogicBase> actor = copy->GetComponent<ActorLogicBase>();
    if (!actor) {
        Destroy(copy);
        return nullptr;
    }
    // Place and blueprint are set before activation, so the components find them when an inactive
    // copy wakes up.
    actor->Teleport(position, rotation * Axis::FORWARD);
    if (blueprint != nullptr) {
        actor->_pDataBlueprint(blueprint);
    }
    copy->SetActive(true);
    return actor;
}

Ref<ActorLogicBase> ActorDataBase::CreateActor(std::string_view templateName, Vector3 position,
                                               const DataBlueprints::DataBlueprint* blueprint) {
    return CreateActor(templateName, position, Quaternion(), blueprint);
}

bool ActorDataBase::FindActor(int idActor, Ref<ActorLogicBase>& actor) {
    const auto found = _pActorDict().find(idActor);
    // Overwrites the caller's reference even on failure. An entry whose actor is gone counts as
    // not found.
    actor = found != _pActorDict().end() ? found->second : nullptr;
    return actor.Get() != nullptr;
}

void ActorDataBase::DestroyActor(int idActor) {
    if (Ref<ActorLogicBase> actor; FindActor(idActor, actor)) {
        Destroy(&actor->Owner());
    }
}

const std::vector<int>& ActorDataBase::_pActorIds() {
    // This is the live list, so a loop that creates or destroys actors needs a copy.
    return Lasting<ActorRegistry>().ids;
}

const std::map<int, Ref<ActorLogicBase>>& ActorDataBase::_pActorDict() {
    return Lasting<ActorRegistry>().actors;
}

void ActorDataBase::SetFlag(eFlagsActorBase flag, bool set) {
    // Toggling flips the bit, hence the check: flags 3 with IS_ALIVE (2) cleared become 1, and a
    // second clear leaves 1.
    if (CheckFlag(flag) != set) {
        ToggleFlag(flag);
    }
}

void ActorDataBase::OnCreate() {
    DataBlueprintBehaviour::OnCreate();
    // A component that already has an id keeps it, which prevents a second entry.
    if (_idActor == GlobalDefines::INVALID_ID) {
        ActorRegistry& registry = Lasting<ActorRegistry>();
        _idActor = registry.nextIdActor++;
        registry.actors.emplace(_idActor, GetComponent<ActorLogicBase>());
        registry.ids.push_back(_idActor);
    }
}

void ActorDataBase::OnDestroy() {
    ActorRegistry& registry = Lasting<ActorRegistry>();
    registry.actors.erase(_idActor);
    std::erase(registry.ids, _idActor);
    // Without an id, a later OnCreate registers afresh.
    _idActor = GlobalDefines::INVALID_ID;
}

} // namespace BraskoActor
