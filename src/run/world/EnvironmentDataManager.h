#pragma once

#include "engine/Engine.h"

/// Knows the city in which the next run takes place.
// TODO: the rest of the class.
class EnvironmentDataManager : public Component {
    ENGINE_TYPE(EnvironmentDataManager, Component)

public:
    static Ref<EnvironmentDataManager> _pInstance() { return _instance; }

    std::string _pCurrentEnvironmentSceneName() const { return "World_City_Day"; }

private:
    static inline Ref<EnvironmentDataManager> _instance;
};
