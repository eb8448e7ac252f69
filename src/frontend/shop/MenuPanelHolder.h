#pragma once

#include "engine/Engine.h"

namespace engine {
class RectTransform;
} // namespace engine

/// Holds the main panel of the shop or the armoury. On a narrow screen it gives the panel its taller shape, and keeps
/// it as large as the room between the counters and the tab bar allows.
class MenuPanelHolder : public Component {
    ENGINE_TYPE(MenuPanelHolder, Component)

public:
    /// The tabs get cells of that width, and begin `tabsLeft` from the panel's left side.
    void UseNarrowLayout(float tabWidth, float tabsLeft);

private:
    void OnFrame() override;

    Ref<RectTransform> _panel;
    Ref<RectTransform> _topButtonsPanel;
    bool _isNarrow = false;
};
