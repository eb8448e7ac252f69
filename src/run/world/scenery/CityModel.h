#pragma once

#include "engine/Engine.h"

/// Names the folder of models with which a gameplay scene dresses its level, so that one level serves every city.
class CityKit : public Component {
    ENGINE_TYPE(CityKit, Component)

public:
    /// The first city's, in a scene without a kit.
    static std::string Folder();

private:
    void OnCreate() override;

    static inline Ref<CityKit> _instance;

    std::string _folder;
};

/// Gives its object the model of that name from the scene's `CityKit`.
class CityModel : public Component {
    ENGINE_TYPE(CityModel, Component)

public:
    const std::string& _pModelName() const { return _modelName; }

private:
    void OnCreate() override;

    std::string _modelName;
    /// Described, so that the copy of a dressed object is not dressed again.
    bool _isDressed = false;
};
