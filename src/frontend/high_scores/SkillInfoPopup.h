#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// A pop-up panel for the details of a skill. No screen uses it yet.
class SkillInfoPopup : public Component {
    ENGINE_TYPE(SkillInfoPopup, Component)

public:
    void SetSkillInfo_OnClick(Ref<SceneObject> /*skill*/) {}
    void DisablePopup_OnClick();
    static std::string GetLocalisionText(const std::string& key);

    static inline Event<> _OnPopupShown;
    static inline Event<> _OnPopupClosed;

private:
    Ref<Label> _skillHeaderText;
    Ref<Label> _skillDescriptionText;
    Ref<Label> _skillStatisticText;
    Ref<Label> _skillStatisticTextNext;
    Ref<Image> _skillIcon;
    Ref<SceneObject> _popupPanel;
};
