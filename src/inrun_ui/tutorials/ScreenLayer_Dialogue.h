#pragma once

#include "ui/widgets/dialogue/DialoguePopupScreenBase.h"

namespace engine {
class RectTransform;
}

/// The phone through which the tutorials talk to the player.
class ScreenLayer_Dialogue : public BraskoEngine::DialoguePopupScreenBase {
    ENGINE_TYPE(ScreenLayer_Dialogue, BraskoEngine::DialoguePopupScreenBase)

public:
    static Ref<ScreenLayer_Dialogue> _pInstance() { return _instance; }

    /// Rings, unless it is up already.
    void ShowDialogueText(const std::string& text, Callback<> onShowTextComplete, Callback<> onContinue);

private:
    void OnCreate() override;
    void OnRegisterScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    static inline Ref<ScreenLayer_Dialogue> _instance;

    Ref<RectTransform> _dialoguePanel;
};
