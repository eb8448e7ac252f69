#pragma once

#include "actors/blueprints/DataBlueprintBehaviour.h"
#include <map>

namespace BraskoActor {

class ActorLogicBase;

/// The bits of an actor's flags.
enum class eFlagsActorBase : std::uint32_t { IN_USE = 1, IS_ALIVE = 2 };

/// Points on the scale of move priorities.
enum class ePriority { LOW = -200, MEDIUM = 0, HIGH = 200 };

/// An actor's id, flags and tuning, and the registry of all actors. It comes first among an actor's components.
class ActorDataBase : public DataBlueprints::DataBlueprintBehaviour {
    ENGINE_TYPE(ActorDataBase, DataBlueprints::DataBlueprintBehaviour)

public:
    static constexpr float HEALTH_MAX_DEFAULT = 100;

    /// Null unless the template exists and has a logic component.
    static Ref<ActorLogicBase> CreateActor(std::string_view templateName, Vector3 position, Quaternion rotation,
                                           const DataBlueprints::DataBlueprint* blueprint);
    static Ref<ActorLogicBase> CreateActor(std::string_view templateName, Vector3 position,
                                           const DataBlueprints::DataBlueprint* blueprint);
    static bool FindActor(int idActor, Ref<ActorLogicBase>& actor);
    static bool ActorExists(int idActor) { return _pActorDict().contains(idActor); }
    static void DestroyActor(int idActor);
    /// In order of creation.
    static const std::vector<int>& _pActorIds();
    static const std::map<int, Ref<ActorLogicBase>>& _pActorDict();

    int _pIdActor() const { return _idActor; }
    /// Negative for an actor that loses no health.
    virtual float _pHealthMaxBase() const { return _healthMaxBase; }
    const std::string& _pMoveSystClassName() const { return _moveSystType; }

    std::uint32_t _pFlagsBase() const { return _flags; }
    void _pFlagsBase(std::uint32_t flags) { _flags = flags; }
    bool CheckFlag(eFlagsActorBase flag) const { return (_flags & static_cast<std::uint32_t>(flag)) != 0; }
    void SetFlag(eFlagsActorBase flag, bool set);
    void ToggleFlag(eFlagsActorBase flag) { _flags ^= static_cast<std::uint32_t>(flag); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    float _healthMaxBase = HEALTH_MAX_DEFAULT;
    std::string _moveSystType;
    int _idActor = -1;
    std::uint32_t _flags = 0;
};

} // namespace BraskoActor
