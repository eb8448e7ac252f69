#pragma once

#include "engine/Engine.h"
#include "foundation/lifecycle/EInitializeType.h"

namespace DataBlueprints {

class DataBlueprint;

/// A component that fills its own described members from the blueprint that it names.
class DataBlueprintBehaviour : public Component {
    ENGINE_TYPE(DataBlueprintBehaviour, Component)

public:
    const DataBlueprint* _pBlueprint() const;
    void _pBlueprint(const DataBlueprint* blueprint);
    const std::string& _pBlueprintName() const { return _blueprintName; }
    /// Copies the new blueprint's values at once. An unknown name is refused with an error line.
    void _pBlueprintName(const std::string& name);
    bool _pHasBlueprintBehaviourInitialised() const { return _hasInitialised; }

    virtual void InitialiseBlueprintBehaviour();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    EInitializeType _initialisationType = EInitializeType::MANUAL;
    std::string _blueprintName;
    bool _hasInitialised = false;
};

} // namespace DataBlueprints
