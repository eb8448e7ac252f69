#pragma once

#include "devtools/debug_menu/DpadUI.h"
#include "foundation/flow/SimpleIntegerIdGenerator.h"

#include <functional>

namespace engine {
struct GuiStyle;
}

class BraskoDebugMenuButton;

/// A page of the debug menu: a title, a grid of buttons that starts with the back button, and an area for text.
///
///     const auto page = std::make_shared<BraskoDebugMenu>("CURRENCY");
///     page->AddButton("Coins +10", [] { AddCoins(10); });
///     BraskoDebugMenuManager::RegisterRootDebugMenu(page);
class BraskoDebugMenu : public BraskoEngine::DpadUI::IScreen {
public:
    using IElement = BraskoEngine::DpadUI::IElement;
    using TextFunction = std::function<std::string()>;
    using DDrawInfoAreaGUI = Callback<Rect, const GuiStyle&>;

    /// What the d-pad layer can treat as a button of a page.
    class IDpadUIButton {
    public:
        virtual ~IDpadUIButton() = default;
        virtual BraskoDebugMenu& _pMenu() const = 0;
        virtual const std::string& _pButtonId() const = 0;
        virtual void SetRect(Rect rect) = 0;
    };

    static constexpr const char* NEW_LINE = "\n\r";
    static constexpr const char* TAB = "\t";
    static constexpr const char* DOUBLE_TAB = "\t\t";

    /// The first page creates the manager.
    explicit BraskoDebugMenu(std::string menuName);
    BraskoDebugMenu(const BraskoDebugMenu&) = delete;

    const std::string& _pName() const { return _debugMenuName; }
    bool _pIsShowing() const { return _isShowing; }
    const std::string& _pInfoText() const { return _debugText; }
    const std::vector<std::shared_ptr<BraskoDebugMenuButton>>& _pButtons() const { return _debugMenuButtons; }

    void AddButton(std::shared_ptr<BraskoDebugMenuButton> button);
    // These make a button for this page, and add it.
    void AddButton(std::string text, Callback<> onPress);
    void AddButton(TextFunction getText, Callback<> onPress);
    void AddButton(std::shared_ptr<BraskoDebugMenu> navigateToOnPress);
    void RemoveButton(const std::shared_ptr<BraskoDebugMenuButton>& button);
    /// Leaves a new back button.
    void RemoveAllButtons();
    std::shared_ptr<BraskoDebugMenuButton> FindButtonByNavigateTo(const BraskoDebugMenu* page) const;
    std::string GenerateButtonId();

    void AddInfoTextFunction(TextFunction textAreaFunction, bool addTextRefreshButton);
    /// Used only while no info text function has run.
    void AddInfoAreaFunction(DDrawInfoAreaGUI drawInfoAreaGUI) { _drawInfoAreaGUI = std::move(drawInfoAreaGUI); }

    void Show(int menuDepth);
    void Hide();
    virtual void OnGUI();
    virtual void RecalculateSizes();
    virtual void RefreshText();

    // The menu is worked by the pointer, so a page offers the d-pad nothing.
    int _pElementCount() const override { return 0; }
    IElement* GetElement(int /*index*/) const override { return nullptr; }
    IElement* _pInitialFocusElement() const override { return nullptr; }
    int _pDepth() const override { return _menuDepth; }
    bool _pIsBlocking() const override { return true; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return true; }
    std::optional<int> GetBlockingElementDepth() const override { return std::nullopt; }
    void OnElementGainedFocus(IElement& /*element*/) override {}
    void OnElementLostFocus(IElement& /*element*/) override {}
    void OnRenderDpadUIButton(IDpadUIButton& /*button*/, Rect /*rect*/) {}
    void OnRemoveDpadUIButton(IDpadUIButton& /*button*/) {}

protected:
    virtual void OnPreShow() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void DrawButtons();
    virtual void DrawInfoText();

    std::string _debugMenuName;
    TextFunction _refreshTextAreaFunction;
    std::string _debugText;
    bool _hasTextDefined = false;

private:
    static constexpr int HIDDEN_DEPTH = -1;

    void AddBackButton();
    void RefreshButtonRect();
    void DrawEmptySlots(int firstSlot) const;

    std::vector<std::shared_ptr<BraskoDebugMenuButton>> _debugMenuButtons;
    BraskoEngine::SimpleIntegerIdGenerator _buttonIdGenerator;
    DDrawInfoAreaGUI _drawInfoAreaGUI;
    Vector2 _infoScrollPosition;
    Vector2 _buttonScrollPosition;
    Rect _textContentRect;
    /// The content of the buttons' scroll view.
    Rect _buttonRect;
    bool _isShowing = false;
    int _menuDepth = HIDDEN_DEPTH;
};
