/*
 * Types out one speech at a time by comparing two lengths: the visible one grows from 0 towards
 * that of the text. ShowDialogueText stores the text and its callbacks; typing starts at once if
 * the screen already shows, or else from OnScreenShowComplete. OnFrame adds characters, and a
 * press jumps to the end. Both go through SetVisibleLength, which reports completion and starts
 * the wait before a further press may continue.
 */
#include "ui/widgets/dialogue/DialoguePopupScreenBase.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "ui/screens/ScreenFlow.h"

namespace BraskoEngine {

ENGINE_DESCRIBE(DialoguePopupScreenBase, type) {
    type.Field("_fullScreenButton", &DialoguePopupScreenBase::_fullScreenButton)
        .Field("_fullScreenCollider", &DialoguePopupScreenBase::_fullScreenCollider)
        .Field("_characterImage", &DialoguePopupScreenBase::_characterImage)
        .Field("_speechTextUIObj", &DialoguePopupScreenBase::_speechTextUIObj)
        .Field("_speechTextTypingSpeed", &DialoguePopupScreenBase::_speechTextTypingSpeed)
        .Field("_showFullTextTimeMinSeconds", &DialoguePopupScreenBase::_showFullTextTimeMinSeconds)
        .Method("OnScreenPressed", &DialoguePopupScreenBase::OnScreenPressed);
}

void DialoguePopupScreenBase::ShowDialogueText(Sprite* /*characterImage*/, const std::string& /*characterName*/,
                                               const std::string& text, Callback<> onShowTextComplete,
                                               std::function<bool()> onCanUserContinue, Callback<> onContinue) {
    SetSpeechText(text);
    // Needed before typing starts again, since SetVisibleLength ignores a length that it already
    // has.
    ResetSpeechTextTyping();
    if (_onShowTextComplete) {
        Log::Warning("[DialoguePopupScreenBase] ShowDialogueText - previous dialogue text did not finish showing");
    }
    _onShowTextComplete = std::move(onShowTextComplete);
    _onCanUserContinue = std::move(onCanUserContinue);
    if (_onContinue) {
        Log::Warning("[DialoguePopupScreenBase] ShowDialogueText - previous dialogue text was not dismissed");
    }
    _onContinue = std::move(onContinue);

    if (!_pIsShowing()) {
        ShowPopupOverlay(this);
        return;
    }
    InitSpeechTextTyping();
    // A screen on its way out is brought back, or the new text would leave with it.
    if (ScreenFlow* flow = _pScreenFlow(); flow != nullptr && flow->_pIsTransitioningOut()) {
        flow->ShowScreen(this, false, true);
    }
}

void DialoguePopupScreenBase::OnScreenPressed() {
    // A press that completes the text does not also continue. That takes another one, after the
    // timer has run out and if the caller's condition holds.
    if (IsTyping()) {
        SetVisibleLength(_speechTextLength);
    } else if (_blockUserContinueTimer <= 0 && IsContinueAllowedByCaller()) {
        Continue();
    }
}

void DialoguePopupScreenBase::OnCreate() {
    ScreenBase::OnCreate();
    if (_fullScreenButton) {
        _fullScreenButtonGraphic = _fullScreenButton->GetComponent<Graphic>();
    }
    if (_speechTextUIObj) {
        _speechTextUI = _speechTextUIObj->GetComponent<Label>();
    }
    // Comes after the label is found, so that the label gets this text and supplies the length.
    SetSpeechText(DEFAULT_SPEECH_TEXT);
}

void DialoguePopupScreenBase::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // OnFrame does not type hidden text, so no characters are used up while the screen opens.
    SetSpeechTextHidden(true);
}

void DialoguePopupScreenBase::OnExitScreen() {
    ScreenBase::OnExitScreen();
    SetSpeechTextHidden(true);
}

void DialoguePopupScreenBase::OnScreenShowComplete() {
    ScreenBase::OnScreenShowComplete();
    SetSpeechTextHidden(false);
    InitSpeechTextTyping();
}

void DialoguePopupScreenBase::OnFrame() {
    ScreenBase::OnFrame();
    if (!_isSpeechTextHidden && IsTyping()) {
        UpdateTyping();
    }
    // The wait stands still during a tween.
    if (_blockUserContinueTimer > 0 && !_pIsTweening()) {
        _blockUserContinueTimer -= Time::Delta();
    }
    const bool canContinue = IsContinueAllowedByCaller();
    if (std::exchange(_canUserContinue, canContinue) != canContinue) {
        RefreshFullScreenButtonEnabled();
    }
}

void DialoguePopupScreenBase::InitSpeechTextTyping() {
    _speechTextTypingNextCharTimer = 1 / _speechTextTypingSpeed;
    // For an empty or one-character text this is already the end, and completion is reported from
    // here.
    SetVisibleLength(1);
}

void DialoguePopupScreenBase::RefreshFullScreenButtonEnabled() {
    // A press must get through during typing to complete the text. The timer plays no part here:
    // OnScreenPressed ignores a press that comes too early.
    const bool isEnabled = IsTyping() || _canUserContinue;
    if (_fullScreenButton) {
        _fullScreenButton->SetEnabled(isEnabled);
    }
    if (_fullScreenButtonGraphic) {
        _fullScreenButtonGraphic->SetCatchesPointer(isEnabled);
    }
    if (_fullScreenCollider) {
        _fullScreenCollider->SetEnabled(isEnabled);
    }
}

void DialoguePopupScreenBase::SetSpeechText(const std::string& text) {
    _speechText = text;
    if (_speechTextUI) {
        _speechTextUI->SetText(text);
        _speechTextLength = _speechTextUI->CharacterCount();
    } else {
        // Counts code points rather than bytes, so "é" adds 1 and not 2.
        _speechTextLength = static_cast<int>(Strings::ToUtf32(text).size());
    }
}

void DialoguePopupScreenBase::SetSpeechTextHidden(bool isHidden) {
    _isSpeechTextHidden = isHidden;
    if (_speechTextUI) {
        _speechTextUI->SetEnabled(!isHidden);
    }
}

void DialoguePopupScreenBase::SetVisibleLength(int length) {
    if (std::exchange(_speechTextVisibleLength, length) == length) {
        return;
    }
    if (_speechTextUI) {
        _speechTextUI->SetMaxVisibleCharacters(length);
    }
    RefreshFullScreenButtonEnabled();
    // Resetting to 0 is not a completion, even when the new text is empty.
    if (length > 0 && !IsTyping()) {
        _blockUserContinueTimer = _showFullTextTimeMinSeconds;
        _onShowTextComplete.Take()();
    }
}

void DialoguePopupScreenBase::UpdateTyping() {
    int length = _speechTextVisibleLength;
    _speechTextTypingNextCharTimer -= Time::Delta();
    // A long frame can add several characters. At 20 a second, with 0.05 s left and a frame of
    // 0.12 s, the timer goes to -0.07, -0.02 and then 0.03, which adds two.
    while (_speechTextTypingNextCharTimer <= 0 && length < _speechTextLength) {
        ++length;
        _speechTextTypingNextCharTimer += 1 / _speechTextTypingSpeed;
    }
    SetVisibleLength(length);
}

} // namespace BraskoEngine
