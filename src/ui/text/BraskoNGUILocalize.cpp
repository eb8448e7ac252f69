/*
 * Writes the text of its key into a label on being enabled, and again at each text refresh until
 * it is disabled.
 */
#include "ui/text/BraskoNGUILocalize.h"

#include "engine/canvas/Label.h"
#include "ui/text/LocalisationFacade.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(BraskoNGUILocalize, type) {
    type.Field("key", &BraskoNGUILocalize::key).Field("_text", &BraskoNGUILocalize::_text);
}

Ref<Label> BraskoNGUILocalize::_pText() const {
    return _text ? _text : GetComponent<Label>();
}
const std::string& BraskoNGUILocalize::_pUIText() const {
    // A label must be there, as the result is used unchecked.
    return _pText()->Text();
}
void BraskoNGUILocalize::_pUIText(const std::string& text) {
    _pText()->SetText(text);
}

void BraskoNGUILocalize::AssignTextFromKey() {
    if (!key.empty()) {
        _pUIText(LocaliseOrKey(key));
    }
}

void BraskoNGUILocalize::OnEnable() {
    // Assigned anew each time, since a language change while it was disabled went unheard.
    AssignTextFromKey();
    LocalisationFacade::_pOnTextRefresh.Subscribe(this, &BraskoNGUILocalize::OnTextRefresh);
}

void BraskoNGUILocalize::OnDisable() {
    LocalisationFacade::_pOnTextRefresh.Unsubscribe(this, &BraskoNGUILocalize::OnTextRefresh);
}
