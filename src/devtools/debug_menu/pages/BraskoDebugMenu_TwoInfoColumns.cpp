/*
 * Lays out, measures and draws two independently scrolling texts side by side. RefreshText fetches
 * the texts, places the columns and measures the contents, and DrawInfoText then uses those stored
 * rectangles without measuring again. A text that changes without a refresh would therefore keep
 * its old scroll height.
 */
#include "devtools/debug_menu/pages/BraskoDebugMenu_TwoInfoColumns.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/gui/Gui.h"

namespace {

Rect MeasureColumn(Rect side, const std::string& text) {
    const BraskoDebugMenuManager& manager = *BraskoDebugMenuManager::_pInstance();
    Rect content = manager.WithoutScrollBar(side);
    // The height depends on where lines wrap, so the scroll bar's width has to be taken off first.
    content.height = Gui::TextHeight(text, content.width, manager._pInfoTextStyle());
    return content;
}

void DrawColumn(Rect side, Vector2& scroll, Rect content, const std::string& text) {
    // The position returned is written back to the caller's member; without that the column would
    // not stay scrolled.
    scroll = Gui::BeginScrollView(side, scroll, content);
    Gui::Label(content, text, BraskoDebugMenuManager::_pInstance()->_pInfoTextStyle());
    Gui::EndScrollView();
}

} // namespace

void BraskoDebugMenu_TwoInfoColumns::AddInfoTextFunction(TextFunction textAreaFunction,
                                                         TextFunction secondTextAreaFunction,
                                                         bool addTextRefreshButton) {
    _secondColoumTextFunction = std::move(secondTextAreaFunction);
    // The class name is needed because the three-argument overload hides the base's function of
    // the same name.
    BraskoDebugMenu::AddInfoTextFunction(std::move(textAreaFunction), addTextRefreshButton);
}

void BraskoDebugMenu_TwoInfoColumns::RefreshText() {
    if (_secondColoumTextFunction) {
        _secondColumnDebugInfo = _secondColoumTextFunction();
        _hasDefinedSecondColoumn = true;
    }
    // Runs before the measuring below, which needs the current _debugText as well as the current
    // column widths.
    BraskoDebugMenu::RefreshText();
    // The window may have been resized since the page was shown.
    PlaceColumns();
    _leftTextContentRect = MeasureColumn(_leftSide, _debugText);
    _rightTextContentRect = MeasureColumn(_rightSide, _secondColumnDebugInfo);
}

void BraskoDebugMenu_TwoInfoColumns::DrawInfoText() {
    if (!_hasTextDefined) {
        return;
    }
    DrawColumn(_leftSide, _leftScrollPosition, _leftTextContentRect, _debugText);
    if (_hasDefinedSecondColoumn) {
        DrawColumn(_rightSide, _rightScrollPosition, _rightTextContentRect, _secondColumnDebugInfo);
    }
}

void BraskoDebugMenu_TwoInfoColumns::PlaceColumns() {
    // An area at x 10 with width 400 gives a left column from 10 to 210 and a right one from 210
    // to 410.
    _leftSide = BraskoDebugMenuManager::_pInstance()->_pInfoTextDisplayArea();
    _leftSide.width /= 2;
    _rightSide = _leftSide;
    _rightSide.x += _leftSide.width;
}
