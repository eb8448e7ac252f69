#pragma once

#include "devtools/debug_menu/BraskoDebugMenu.h"

/// A button of the debug menu, which runs an action or opens a page. Making one does not add it to its page.
class BraskoDebugMenuButton : public BraskoDebugMenu::IDpadUIButton, public BraskoEngine::DpadUI::IElement {
public:
    using IScreen = BraskoEngine::DpadUI::IScreen;

    /// A part of a button that the d-pad can reach by itself.
    class DpadUINestedButton : public IDpadUIButton, public IElement {
    public:
        DpadUINestedButton(const BraskoDebugMenuButton& parentButton, const std::string& nestedId)
            : _parentButton(parentButton), _buttonId(parentButton._pButtonId() + "_" + nestedId) {}

        BraskoDebugMenu& _pMenu() const override { return _parentButton._pMenu(); }
        const std::string& _pButtonId() const override { return _buttonId; }
        void SetRect(Rect rect) override { _rect = rect; }
        IScreen* _pScreen() const override { return &_pMenu(); }
        Rect _pRect() const override { return _rect; }
        int _pDepth() const override { return 0; }
        bool _pIsVisible() const override { return true; }
        void RefreshRect() override {}
        void OnGainedFocus() override {}
        void OnLostFocus() override {}

    private:
        const BraskoDebugMenuButton& _parentButton;
        std::string _buttonId;
        Rect _rect;
    };

    BraskoDebugMenuButton(BraskoDebugMenu& parentMenu, std::string buttonText, Callback<> onPress);
    /// The text is fetched whenever the button is shown, and after each press.
    BraskoDebugMenuButton(BraskoDebugMenu& parentMenu, BraskoDebugMenu::TextFunction getButtonText, Callback<> onPress);
    /// Labelled with the name that the page has now.
    BraskoDebugMenuButton(BraskoDebugMenu& parentMenu, std::shared_ptr<BraskoDebugMenu> navigateToOnPress);

    const std::string& _pText() const { return _buttonText; }
    const BraskoDebugMenu* _pNavigateToOnPress() const { return _navigateToOnPress.get(); }
    virtual std::string ToString() const;

    virtual void OnShow() { RefreshText(); }
    virtual void OnGUI(int buttonIndex);
    /// Does what a click does.
    void Press();

    BraskoDebugMenu& _pMenu() const override { return _parentMenu; }
    const std::string& _pButtonId() const override { return _buttonId; }
    void SetRect(Rect rect) override { _buttonRect = rect; }
    IScreen* _pScreen() const override { return &_parentMenu; }
    Rect _pRect() const override { return _buttonRect; }
    int _pDepth() const override { return 0; }
    bool _pIsVisible() const override { return true; }
    void RefreshRect() override {}
    void OnGainedFocus() override {}
    void OnLostFocus() override {}

private:
    void RefreshText();

    BraskoDebugMenu& _parentMenu;
    std::string _buttonId;
    std::string _buttonText;
    BraskoDebugMenu::TextFunction _getButtonText;
    Callback<> _onPress;
    std::shared_ptr<BraskoDebugMenu> _navigateToOnPress;
    Rect _buttonRect;
};
