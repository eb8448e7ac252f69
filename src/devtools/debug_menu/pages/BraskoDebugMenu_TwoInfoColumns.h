/*
 * Declares the page that adds a second text function, with its own text, scroll position and
 * rectangles, to what the base page holds for the first.
 */
#pragma once

#include "devtools/debug_menu/BraskoDebugMenu.h"

/// A page whose info area is split into two columns of text that scroll by themselves.
class BraskoDebugMenu_TwoInfoColumns : public BraskoDebugMenu {
public:
    using BraskoDebugMenu::BraskoDebugMenu;

    void AddInfoTextFunction(TextFunction textAreaFunction, TextFunction secondTextAreaFunction,
                             bool addTextRefreshButton);
    const std::string& _pSecondInfoText() const { return _secondColumnDebugInfo; }
    void RefreshText() override;

protected:
    // RefreshText places the columns again, so both paths use the same split.
    void OnPreShow() override { PlaceColumns(); }
    void DrawInfoText() override;

private:
    void PlaceColumns();

    TextFunction _secondColoumTextFunction;
    std::string _secondColumnDebugInfo;
    // Set by the first refresh that has a second function, and not cleared afterwards.
    bool _hasDefinedSecondColoumn = false;
    Rect _leftSide;
    Rect _rightSide;
    Vector2 _leftScrollPosition;
    Vector2 _rightScrollPosition;
    // Measured in RefreshText; drawing relies on it being up to date.
    Rect _leftTextContentRect;
    Rect _rightTextContentRect;
};
