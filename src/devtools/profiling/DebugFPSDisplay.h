/*
 * Declares the frame rate component with its settings and their defaults. The display type decides
 * which of the other settings matter: the GUI ones, or one of the two labels.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/gui/GuiStyle.h"
#include "foundation/lifecycle/FrameRateTracker.h"

namespace engine {
class Label;
}

/// Shows the frame rate, over the screen or in a label.
class DebugFPSDisplay : public Component {
    ENGINE_TYPE(DebugFPSDisplay, Component)

public:
    // NULL_ shows nothing, though the rate is still measured and can be read.
    enum class EDisplayType { NULL_, ONGUI, UITEXT, RICHTEXT };

    static constexpr float FPS_MEASURE_PERIOD_DEFAULT = 0.5f;
    static constexpr int FPS_DECIMAL_PLACES_DEFAULT = 0;
    static constexpr eGuiAnchor FPS_ONGUI_TEXT_POS_DEFAULT = eGuiAnchor::UPPER_CENTER;
    static constexpr int FPS_ONGUI_FONT_SIZE_DEFAULT = 40;
    static constexpr Color FPS_ONGUI_TEXT_COLOUR_DEFAULT = Colors::WHITE;

    std::string _pCurrentFpsString() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnGui() override;

    float _measurePeriod = FPS_MEASURE_PERIOD_DEFAULT;
    int _decimalPlaces = FPS_DECIMAL_PLACES_DEFAULT;
    EDisplayType _displayType = EDisplayType::ONGUI;
    eGuiAnchor _onGuiTextPos = FPS_ONGUI_TEXT_POS_DEFAULT;
    /// In fractions of the screen, rightwards and downwards.
    Vector2 _onGuiTextPosAdjustNorm{0};
    int _onGuiFontSize = FPS_ONGUI_FONT_SIZE_DEFAULT;
    Color _onGuiTextColour = FPS_ONGUI_TEXT_COLOUR_DEFAULT;
    // Used only for UITEXT; while it is unset, that mode shows nothing.
    Ref<Label> _uiText;
    Ref<Label> _richText;
    // Replaced in OnEnable by one with the period from the settings.
    FrameRateTracker _frameRateTracker;
};
