/*
 * Gives the shop's panel and tabs a fixed narrow layout, then scales the holder each frame to fit
 * its parent. Until UseNarrowLayout is called, OnFrame changes nothing.
 */
#include "frontend/shop/MenuPanelHolder.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/GridLayout.h"

namespace {

constexpr Vector2 PANEL_SIZE{1814.2f, 1200};
constexpr Vector2 PANEL_POSITION{-188, -105};
constexpr float TAB_HEIGHT = 160;
constexpr float TAB_SPACING = -3.34f;
constexpr Edges TAB_PADDING{.left = 288, .top = 11};
/// What the screen's edges, the counters and the tab bar take.
constexpr Vector2 RESERVED_ROOM{128, 400};
/// Pictures and text are sharpest at multiples of this.
constexpr float SCALE_STEP = 0.05f;

} // namespace

ENGINE_DESCRIBE(MenuPanelHolder, type) {
    type.Field("_panel", &MenuPanelHolder::_panel).Field("_topButtonsPanel", &MenuPanelHolder::_topButtonsPanel);
}

void MenuPanelHolder::UseNarrowLayout(float tabWidth, float tabsLeft) {
    _isNarrow = true;
    _panel->SetSizeDelta(PANEL_SIZE);
    _panel->SetAnchoredPosition(PANEL_POSITION);

    const Ref<GridLayout> tabs = _topButtonsPanel->GetComponent<GridLayout>();
    tabs->SetCellSize({tabWidth, TAB_HEIGHT});
    tabs->SetSpacing({TAB_SPACING, 0});
    tabs->SetPadding(TAB_PADDING);
    // The grid's left padding is taken off again, so the first tab starts at tabsLeft: 100 gives a
    // position of -188, and the padding of 288 leads back to 100.
    _topButtonsPanel->SetAnchoredPosition({tabsLeft - TAB_PADDING.left, TAB_PADDING.top});
}

void MenuPanelHolder::OnFrame() {
    if (!_isNarrow) {
        return;
    }
    RectTransform& holder = RectTransform::Of(*this);
    // A 1920 by 1080 parent leaves 1792 by 680, which gives about 0.99 and 0.57; the smaller is
    // rounded to 0.55.
    const Vector2 fit = (holder.ParentRect()->Size() - RESERVED_ROOM) / PANEL_SIZE;
    const float scale = std::round(std::min(fit.x, fit.y) / SCALE_STEP) * SCALE_STEP;
    holder.SetLocalScale(Vector3(scale));
    holder.SetAnchoredPosition(-PANEL_POSITION * scale);
}
