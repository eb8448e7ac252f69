#pragma once

#include "run/world/EnvironmentData.h"

/// Knows the environment of the current run, which is the active mission's.
class EnvironmentDataManager : public Component {
    ENGINE_TYPE(EnvironmentDataManager, Component)

public:
    static Ref<EnvironmentDataManager> _pInstance() { return _instance; }

    /// Null, with an error line, when the record lacks it.
    const EnvironmentData::Environment* GetCurrentEnvironment() const;
    const EnvironmentData::Environment* GetEnvironmentForType(EnvironmentData::eType type) const;

    // Without a current environment these describe the first city by day.
    EnvironmentData::eType _pCurrentEnvironmentType() const { return CurrentOrFallback()._sceneType; }
    std::string _pCurrentEnvironmentSceneName() const { return CurrentOrFallback()._sceneName; }
    std::string _pCurrentEnvironmentAnalyticsId() const { return CurrentOrFallback()._analyticsId; }
    bool _pIsCurrentEnvironmentNight() const { return CurrentOrFallback()._isNight; }

private:
    void OnCreate() override;
    EnvironmentData::eType WantedType() const;
    EnvironmentData::Environment CurrentOrFallback() const;

    static inline Ref<EnvironmentDataManager> _instance;

    Ref<EnvironmentData> _environmentData;
    bool _isOverideEnvironment = false;
    EnvironmentData::eType _overrideEnvironment = EnvironmentData::eType::GERMANY_DAY;
};
