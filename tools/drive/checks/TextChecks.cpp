/*
 * Checks the localisation table and the labels that use it, and adds the check under the name
 * "texts" while the program's static objects are set up. CheckTexts loads the table once, stops if
 * it is absent, and then hands it to CheckTable for its own entries and to CheckLabelsOf for each
 * whole template. What breaks a rule is logged as an error and the check goes on, so one pass can
 * report many of them.
 */
#include "drive/Registry.h"
#include "drive/checks/Templates.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "foundation/json/JsonExtensions.h"
#include "ui/text/BraskoNGUILocalize.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

constexpr const char* LANGUAGES_KEY = "Languages";

/// Every key has a text in every listed language, and the fonts can draw it.
void CheckTable(const Json& table) {
    // The languages come from the table's own "Languages" entry, one string split at the bars:
    // "EN|DE" asks for two texts per key.
    const auto languages = Strings::Split(table.at(LANGUAGES_KEY).at("list").get<std::string>(), '|');
    const Ref<Label> label = RectTransform::Create("Probe", nullptr)->Owner().AddComponent<Label>();
    for (const auto& [key, texts] : table.items()) {
        // That entry holds the list and no translations, so it would fail the test below.
        if (key == LANGUAGES_KEY) {
            continue;
        }
        for (const std::string& language : languages) {
            if (!texts.contains(language) || !texts[language].is_string()) {
                Log::Error("The text {} is missing in {}", key, language);
                continue;
            }
            // The label must hold the text first, since MissingGlyphs is asked of the label and
            // not of the string.
            label->SetText(texts[language].get<std::string>());
            if (const std::string missing = label->MissingGlyphs(); !missing.empty()) {
                Log::Error("The text {} in {} cannot be drawn: {}", key, language, missing);
            }
        }
    }
    DestroyNow(&label->Owner());
}

void CheckLabelsOf(const std::string& path, const Json& table) {
    const Ref<SceneObject> root = Resources::LoadTemplate(path);
    if (!root) {
        return;
    }
    for (const auto& label : root->GetComponentsInChildren<BraskoNGUILocalize>(eSearch::INCLUDE_INACTIVE)) {
        // A label without a key is passed over; otherwise the key is looked up as a path into the
        // table.
        if (!label->key.empty() && Extensions::JsonAtPath(&table, label->key) == nullptr) {
            Log::Error("templates/{}: {} uses the unknown text key {}", path, label->Owner().Path(), label->key);
        }
    }
}

void CheckTexts() {
    const std::optional<Json> document = Extensions::LoadJson(Resources::LoadText("localisation").value_or(""));
    if (!document || !document->contains("localisation")) {
        Log::Error("texts/localisation.json holds no table");
        return;
    }
    const Json& table = document->at("localisation");
    CheckTable(table);
    for (const std::string& path : WholeTemplates()) {
        CheckLabelsOf(path, table);
    }
}

const bool IS_ADDED = Checks::Add({{"texts", CheckTexts}});

} // namespace
} // namespace drive
