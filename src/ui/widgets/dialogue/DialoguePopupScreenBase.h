#pragma once

#include "ui/screens/ScreenBase.h"

namespace engine {
class Button;
class Collider;
class Graphic;
class Image;
class Label;
class Sprite;
} // namespace engine

namespace BraskoEngine {

/// The base of a pop-up that types out a speech. A first tap completes the text, and a later one continues. It never
/// hides by itself: the caller gives it the next text, or calls `Hide`.
class DialoguePopupScreenBase : public ScreenBase {
    ENGINE_TYPE(DialoguePopupScreenBase, ScreenBase)

public:
    static constexpr const char* DEFAULT_SPEECH_TEXT = "Hello!";

    /// Callbacks that are still pending from the last text are dropped, with a warning.
    void ShowDialogueText(Sprite* characterImage, const std::string& characterName, const std::string& text,
                          Callback<> onShowTextComplete = {}, std::function<bool()> onCanUserContinue = {},
                          Callback<> onContinue = {});
    void Hide(Callback<> onHideComplete = {}) { EndFlow(std::move(onHideComplete)); }
    /// The layout binds the full-screen button to this.
    void OnScreenPressed();
    /// Continues at once, whatever the text, the timer and the condition say.
    void Continue() { _onContinue.Take()(); }

protected:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnScreenShowComplete() override;
    void OnFrame() override;

    virtual void SetCharacterImage(Sprite* /*image*/) {}
    virtual void SetCharacterName(const std::string& /*name*/) {}

    void ResetSpeechTextTyping() { SetVisibleLength(0); }
    /// Shows the first character, and types on from there.
    void InitSpeechTextTyping();
    void RefreshFullScreenButtonEnabled();

    Ref<Button> _fullScreenButton;
    Ref<Collider> _fullScreenCollider;
    Ref<Image> _characterImage;
    /// Holds the label.
    Ref<SceneObject> _speechTextUIObj;
    /// Characters a second.
    float _speechTextTypingSpeed = 0;
    /// How long the whole text must stand before the player can continue.
    float _showFullTextTimeMinSeconds = 0;

private:
    bool IsTyping() const { return _speechTextVisibleLength < _speechTextLength; }
    bool IsContinueAllowedByCaller() const { return !_onCanUserContinue || _onCanUserContinue(); }
    void SetSpeechText(const std::string& text);
    void SetSpeechTextHidden(bool isHidden);
    void SetVisibleLength(int length);
    void UpdateTyping();

    Ref<Graphic> _fullScreenButtonGraphic;
    Ref<Label> _speechTextUI;
    std::string _speechText;
    int _speechTextLength = 0;
    int _speechTextVisibleLength = 0;
    float _speechTextTypingNextCharTimer = 0;
    std::function<bool()> _onCanUserContinue;
    bool _canUserContinue = false;
    float _blockUserContinueTimer = 0;
    Callback<> _onShowTextComplete;
    Callback<> _onContinue;
    bool _isSpeechTextHidden = false;
};

} // namespace BraskoEngine
