#pragma once

#include "actors/blueprints/DataBlueprintBehaviour.h"

namespace engine {
class AudioClip;
class Texture;
} // namespace engine

/// Has a field for every type of blueprint value. When it is created it logs some typed reads, as errors.
class TestDataBlueprintBehaviour : public DataBlueprints::DataBlueprintBehaviour {
    ENGINE_TYPE(TestDataBlueprintBehaviour, DataBlueprints::DataBlueprintBehaviour)

public:
    /// Copies five values by hand, by the names of their properties.
    void SetValues(const DataBlueprints::DataBlueprint& blueprint);

private:
    static constexpr std::size_t BOOL_COUNT = 4;

    void OnCreate() override;

    // A blueprint is held by its name.
    float _float1 = 0;
    float _float2 = 0;
    int _int1 = 0;
    std::string _string1;
    bool _bool1 = false;
    Ref<SceneObject> _prefab1;
    Ref<Texture> _texture1;
    Ref<AudioClip> _audio1;
    std::string _blueprint1;
    std::vector<float> _floatArray1;
    std::vector<float> _floatList1;
    std::vector<int> _intArray1;
    std::vector<std::string> _stringList1;
    std::array<bool, BOOL_COUNT> _boolArray1 = {};
    std::vector<Ref<SceneObject>> _prefabList1;
    std::vector<Ref<Texture>> _textureArray1;
    std::vector<Ref<AudioClip>> _audioList1;
    std::vector<std::string> _blueprintArray1;
};
