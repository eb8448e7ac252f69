/*
 * Measures the frame rate and shows it in the chosen way. OnEnable starts a fresh tracker, OnFrame
 * feeds it and fills a label if one is chosen, and OnGui draws over the screen instead. Both
 * outputs get their text from _pCurrentFpsString.
 */
#include "devtools/profiling/DebugFPSDisplay.h"

#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/render/Display.h"

ENGINE_DESCRIBE(DebugFPSDisplay, type) {
    type.Field("_measurePeriod", &DebugFPSDisplay::_measurePeriod)
        .Field("_decimalPlaces", &DebugFPSDisplay::_decimalPlaces)
        .Field("_displayType", &DebugFPSDisplay::_displayType)
        .Field("_onGuiTextPos", &DebugFPSDisplay::_onGuiTextPos)
        .Field("_onGuiTextPosAdjustNorm", &DebugFPSDisplay::_onGuiTextPosAdjustNorm)
        .Field("_onGuiFontSize", &DebugFPSDisplay::_onGuiFontSize)
        .Field("_onGuiTextColour", &DebugFPSDisplay::_onGuiTextColour)
        .Field("_uiText", &DebugFPSDisplay::_uiText)
        .Field("_richText", &DebugFPSDisplay::_richText)
        .Property("_pCurrentFpsString", &DebugFPSDisplay::_pCurrentFpsString);
}

std::string DebugFPSDisplay::_pCurrentFpsString() const {
    return Strings::Fixed(_frameRateTracker._pCurrentFps(), _decimalPlaces);
}

void DebugFPSDisplay::OnEnable() {
    // The tracker takes its period here, so a changed _measurePeriod counts from the next
    // enabling.
    _frameRateTracker = FrameRateTracker(_measurePeriod);
    _frameRateTracker.Reset();
}

void DebugFPSDisplay::OnFrame() {
    _frameRateTracker.Update();
    if (_displayType == EDisplayType::UITEXT && _uiText) {
        _uiText->SetText(_pCurrentFpsString());
    } else if (_displayType == EDisplayType::RICHTEXT && _richText) {
        _richText->SetText(_pCurrentFpsString());
    }
}

void DebugFPSDisplay::OnGui() {
    if (_displayType != EDisplayType::ONGUI) {
        return;
    }
    const Vector2 screen = Display::Size();
    const Vector2 corner = _onGuiTextPosAdjustNorm * screen;
    const GuiStyle style{.fontSize = _onGuiFontSize, .anchor = _onGuiTextPos, .textColor = _onGuiTextColour};
    // The rectangle keeps the full screen size and is only shifted, so the anchor still works
    // against the screen's shape. On 1920 by 1080, an adjustment of (0, 0.1) makes it run from (0,
    // 108) to (1920, 1188).
    Gui::Label(Rect::FromMinMax(corner, corner + screen), _pCurrentFpsString(), style);
}
