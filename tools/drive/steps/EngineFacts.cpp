/*
 * Adds facts about the engine that scripts can ask for: objects, their texts and fields, stored
 * values, the active scene and a wish to quit. Each takes the words after its name and answers
 * with text, which is what lets a script compare them all in the same way.
 */
#include "drive/ObjectQuery.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/app/Application.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "engine/resources/Scenes.h"
#include "engine/storage/Store.h"

namespace drive {
namespace {

std::string Count(const Step& words) {
    return std::to_string(FindObjects(words.Word(0)).size());
}

// Takes the first found object that has a label on it or below it. An empty answer can mean an
// empty label or none at all.
std::string Text(const Step& words) {
    for (const Ref<SceneObject>& object : FindObjects(words.Word(0))) {
        if (const Ref<Label> label = object->GetComponentInChildren<Label>()) {
            return label->Text();
        }
    }
    return "";
}

// Answers for the first component, in the order of the objects found, that has a field of this
// name; later matches are not looked at.
std::string FieldValue(const Step& words) {
    for (const Ref<SceneObject>& object : FindObjects(words.Word(0))) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            if (const Field* field = component->GetType().FindField(words.Word(1))) {
                const Type& type = field->GetType();
                // The field's type is known only at run time, so its own operations make a value
                // of that type, unbox the field into it and turn it into text.
                const std::shared_ptr<void> value = type.Ops().makeValue();
                type.Ops().unbox(value.get(), field->Get(static_cast<Object*>(component.Get())));
                return type.ToText(value.get());
            }
        }
    }
    return "";
}

std::string Stored(const Step& words) {
    return Store::GetAsText(words.Word(0));
}

std::string Scene(const Step&) {
    return Scenes::ActiveName();
}

std::string Quitting(const Step&) {
    return Strings::FromBool(Application::IsQuitRequested());
}

const bool IS_ADDED = Facts::Add({{"count", Count},
                                  {"text", Text},
                                  {"field", FieldValue},
                                  {"stored", Stored},
                                  {"scene", Scene},
                                  {"quitting", Quitting}});

} // namespace
} // namespace drive
