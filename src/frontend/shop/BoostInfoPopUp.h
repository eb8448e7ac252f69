#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Image;
class Label;
class Sprite;
} // namespace engine

/// The box in which the shop and the boost panel explain one of their offers.
class BoostInfoPopUp : public Component {
    ENGINE_TYPE(BoostInfoPopUp, Component)

public:
    /// False from the moment it begins to close.
    bool _pIsOpen() const { return _kyrelPopupVisible && !_kyrelPopupExiting; }

    /// Does nothing until the box has gone again.
    void Open(Ref<Sprite> icon, const std::string& title, const std::string& body);
    void Close();
    /// At once, and without a sound.
    void Hide();

private:
    void OnFrame() override { UpdateKyrelPopUp(); }
    void UpdateKyrelPopUp();

    Ref<Image> _boostPopupTokenIcon;
    Ref<Animator> _kyrelPopupAnimator;
    Ref<Animator> _kyrelPopupButtonAnimator;
    Ref<Label> _boostPopupBodyText;
    Ref<Label> _boostTitleText;

    bool _kyrelPopupVisible = false;
    bool _kyrelPopupExiting = false;
};
