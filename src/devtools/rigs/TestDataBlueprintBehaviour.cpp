/*
 * Copies a few blueprint properties into plain fields by comparing names, and logs what the typed
 * getters return when the object is created. SetValues walks the properties once and offers each
 * one to every name it knows; TakeIfNamed decides whether name and type both fit. The two paths
 * are independent, as the logging reads the blueprint directly and not the fields.
 */
#include "devtools/rigs/TestDataBlueprintBehaviour.h"

#include "actors/blueprints/DataBlueprint.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

using namespace DataBlueprints;

namespace {

// T comes from the member, so the field's own type decides what is accepted. A property that does
// not fit leaves the member alone, and if a name occurs twice the later one wins.
template <class T>
void TakeIfNamed(const DataBlueprintProperty& property, std::string_view name, T& member) {
    if (property._pName() != name) {
        return;
    }
    // The value is held in a local because the pointer taken below points into it.
    const std::any boxed = property._pValue();
    // The cast needs the exact type and converts nothing: for an int member, a boxed int 7 is
    // copied, but a boxed float 7 gives null and is skipped.
    if (const T* value = std::any_cast<T>(&boxed)) {
        member = *value;
    }
}

} // namespace

ENGINE_DESCRIBE(TestDataBlueprintBehaviour, type) {
    type.Field("_float1", &TestDataBlueprintBehaviour::_float1)
        .Field("_float2", &TestDataBlueprintBehaviour::_float2)
        .Field("_int1", &TestDataBlueprintBehaviour::_int1)
        .Field("_string1", &TestDataBlueprintBehaviour::_string1)
        .Field("_bool1", &TestDataBlueprintBehaviour::_bool1)
        .Field("_prefab1", &TestDataBlueprintBehaviour::_prefab1)
        .Field("_texture1", &TestDataBlueprintBehaviour::_texture1)
        .Field("_audio1", &TestDataBlueprintBehaviour::_audio1)
        .Field("_blueprint1", &TestDataBlueprintBehaviour::_blueprint1)
        .Field("_floatArray1", &TestDataBlueprintBehaviour::_floatArray1)
        .Field("_floatList1", &TestDataBlueprintBehaviour::_floatList1)
        .Field("_intArray1", &TestDataBlueprintBehaviour::_intArray1)
        .Field("_stringList1", &TestDataBlueprintBehaviour::_stringList1)
        .Field("_boolArray1", &TestDataBlueprintBehaviour::_boolArray1)
        .Field("_prefabList1", &TestDataBlueprintBehaviour::_prefabList1)
        .Field("_textureArray1", &TestDataBlueprintBehaviour::_textureArray1)
        .Field("_audioList1", &TestDataBlueprintBehaviour::_audioList1)
        .Field("_blueprintArray1", &TestDataBlueprintBehaviour::_blueprintArray1);
}

void TestDataBlueprintBehaviour::SetValues(const DataBlueprint& blueprint) {
    // Each property is compared with all five names, so the cost grows with the number of
    // properties times five.
    for (const DataBlueprintProperty* property : blueprint.GetAllProperties(false)) {
        TakeIfNamed(*property, "Float1", _float1);
        TakeIfNamed(*property, "_float2", _float2);
        TakeIfNamed(*property, "_int1", _int1);
        TakeIfNamed(*property, "_string1", _string1);
        TakeIfNamed(*property, "_bool1", _bool1);
    }
}

void TestDataBlueprintBehaviour::OnCreate() {
    const DataBlueprint* blueprint = _pBlueprint();
    if (blueprint == nullptr) {
        Log::Error("Blueprint is null!");
        return;
    }
    // These reads mix names and types on purpose of comparison: "Int" is read both as a float and
    // as an int, and "Float" both as a float and as a string.
    Log::Error("{}", blueprint->GetInt("asd"));
    Log::Error(Strings::FromFloat(blueprint->GetFloat("Int")));
    Log::Error("{}", blueprint->GetInt("Int"));
    Log::Error(Strings::FromFloat(blueprint->GetFloat("Float")));
    Log::Error(blueprint->GetString("Float"));
    Log::Error(blueprint->GetString("String"));
    Log::Error(Strings::FromBool(blueprint->GetBool("Bool")));
    std::string text;
    // The flag decides what is logged, so a string that was found but is empty still differs from
    // one that was not found.
    Log::Error(blueprint->TryGetString("String", text) ? text : "none");
}
