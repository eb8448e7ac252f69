#pragma once

#include "engine/Engine.h"

/// Times the copying of blueprint values into many test objects, from a small panel.
class DataBlueprintsTestRig : public Component {
    ENGINE_TYPE(DataBlueprintsTestRig, Component)

public:
    static constexpr float LINE_HEIGHT = 90;
    static constexpr float COLUMN_WIDTH_1 = 240;
    static constexpr float COLUMN_WIDTH_2 = 300;

    /// Replaces the test objects.
    void CreateObjects(int numToCreate);
    /// Gives the whole milliseconds that it took.
    int RunTest(int numIterations);

private:
    void OnCreate() override { CreateObjects(_numObjects); }
    void OnGui() override;

    /// The template of a test object.
    Ref<SceneObject> _dbb;
    int _numObjects = 10;
    int _numTestIterations = 1;
    int _lastTestTime = 0;
};
