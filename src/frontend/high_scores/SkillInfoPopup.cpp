/*
 * Closes a skill pop-up, tells listeners so through a static event, and hands out localised text
 * by key. The descriptor binds the panel's parts and both click handlers by name.
 */
#include "frontend/high_scores/SkillInfoPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(SkillInfoPopup, type) {
    type.Field("_skillHeaderText", &SkillInfoPopup::_skillHeaderText)
        .Field("_skillDescriptionText", &SkillInfoPopup::_skillDescriptionText)
        .Field("_skillStatisticText", &SkillInfoPopup::_skillStatisticText)
        .Field("_skillStatisticTextNext", &SkillInfoPopup::_skillStatisticTextNext)
        .Field("_skillIcon", &SkillInfoPopup::_skillIcon)
        .Field("_popupPanel", &SkillInfoPopup::_popupPanel)
        .Method("SetSkillInfo_OnClick", &SkillInfoPopup::SetSkillInfo_OnClick)
        .Method("DisablePopup_OnClick", &SkillInfoPopup::DisablePopup_OnClick);
}

void SkillInfoPopup::DisablePopup_OnClick() {
    _popupPanel->SetActive(false);
    // Raised once the panel is off. The event is static, so a listener hears the closing of every
    // such pop-up.
    _OnPopupClosed.Raise();
}

std::string SkillInfoPopup::GetLocalisionText(const std::string& key) {
    return Localise(key);
}
