#include "ui/text/BraskoNGUILocalize.h"

#include "engine/canvas/Label.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(BraskoNGUILocalize, type) {
    type.Field("key", &BraskoNGUILocalize::key);
}

void BraskoNGUILocalize::AssignTextFromKey() {
    if (!key.empty()) {
        GetComponent<Label>()->SetText(Localise(key));
    }
}
