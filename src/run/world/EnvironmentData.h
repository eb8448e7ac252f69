#pragma once

#include "engine/Engine.h"
#include "run/world/EnvironmentType.h"

/// The list of the places and times of day in which a run can be set.
class EnvironmentData : public Record {
    ENGINE_TYPE(EnvironmentData, Record)

public:
    using eType = eEnvironmentType;

    /// One city by day or by night.
    struct Environment {
        ENGINE_STRUCT(Environment)

        eType _sceneType = eType::GERMANY_DAY;
        std::string _sceneName;
        std::string _analyticsId;
        /// The text key of its name on the trophy road.
        std::string _panelNode;
        bool _isNight = false;
    };

    const std::vector<Environment>& _pEnvironments() const { return _environments; }

private:
    std::vector<Environment> _environments;
};
