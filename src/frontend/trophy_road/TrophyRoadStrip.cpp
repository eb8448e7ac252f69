/*
 * Keeps three panels side by side as a window on consecutive ranks, beginning at
 * _firstActivePanelIndex. SnapToXP moves the window to an amount of experience, while
 * RecyclePanels shifts it by one when the view runs towards its edge; both correct the scroll
 * position by a panel's width so that the picture does not jump. The constructor does not dress
 * the panels, and SnapToXP does so only when the first index changes, so ConfigureAllPanels has to
 * come first.
 */
#include "frontend/trophy_road/TrophyRoadStrip.h"

#include "meta/roads/MetaTrophyRoadManager.h"

#include <algorithm>

namespace {

constexpr float SCROLL_SMOOTHING = 5;

} // namespace

TrophyRoadStrip::TrophyRoadStrip(TrophyRoadScrollRect& scrollRect, TrophyRoadEnvironmentPanel& firstPanel)
    : _scrollRect(&scrollRect) {
    _environmentPanels[0] = &firstPanel;
    for (int i = 1; i < VISIBLE_ENVIRONMENT_PANELS; ++i) {
        _environmentPanels[i] = Instantiate(firstPanel, firstPanel.Owner().Parent());
    }
    for (const auto& panel : _environmentPanels) {
        panel->Initialise();
    }
}

float TrophyRoadStrip::ScrollPosition() const {
    // The content moves left as the view moves right: content at -250 is a scroll position of 250.
    return -_scrollRect->Content()->AnchoredPosition().x;
}

void TrophyRoadStrip::SetScrollPosition(float position) {
    _scrollRect->Content()->SetAnchoredPosition({-position, 0});
}

void TrophyRoadStrip::ConfigureAllPanels() {
    for (int i = 0; i < VISIBLE_ENVIRONMENT_PANELS; ++i) {
        _environmentPanels[i]->Configure(_firstActivePanelIndex + i);
    }
    ResetPanelPositions();
}

void TrophyRoadStrip::ResetPanelPositions() {
    float x = 0;
    for (const auto& panel : _environmentPanels) {
        panel->_pRectTrans().SetAnchoredPosition({x, 0});
        // Each panel goes in front of those already placed in the sibling order, so the first
        // panel ends up last of the three.
        panel->Owner().SetSiblingIndex(0);
        x += panel->_pWidth();
    }
    RectTransform& content = *_scrollRect->Content();
    content.SetSizeDelta({x, content.SizeDelta().y});
}

void TrophyRoadStrip::ShowPanelsFrom(int firstIndex) {
    if (firstIndex == _firstActivePanelIndex) {
        return;
    }
    const bool isBackwards = firstIndex < _firstActivePanelIndex;
    // Read before the panels are dressed again, as the width may change with the rank.
    const float leavingWidth = _environmentPanels[0]->_pWidth();
    _firstActivePanelIndex = firstIndex;
    ConfigureAllPanels();
    // What is in view stays in place.
    SetScrollPosition(ScrollPosition() + (isBackwards ? _environmentPanels[0]->_pWidth() : -leavingWidth));
}

void TrophyRoadStrip::SnapToXP(float xp, bool isSmoothed) {
    // Starts one panel early so that the one with this experience sits in the middle: index 5
    // gives 4, 5 and 6. Index 0 has no predecessor and stays first.
    ShowPanelsFrom(std::max(0, MetaTrophyRoadManager::GetPanelIndexForXP(Math::TruncateToInt(xp)) - 1));
    // Beginning half a view back centres the experience. With a view of 1000, a first panel of 800
    // and an offset of 300 in the second, the target is -500 + 800 + 300 = 600, whose centre is
    // 1100.
    float target = -ViewportWidth() / 2;
    for (const auto& panel : _environmentPanels) {
        if (xp < static_cast<float>(panel->_pHighestXP())) {
            // Clamped, or the view would push against the road's beginning.
            target = std::max(0.0f, target + panel->GetXOffsetForXP(xp));
            // A smoothed call covers only part of the way, a tenth at 0.02 seconds a frame, so it
            // has to be repeated each frame.
            SetScrollPosition(isSmoothed ? Math::Lerp(ScrollPosition(), target, Time::Delta() * SCROLL_SMOOTHING)
                                         : target);
            return;
        }
        target += panel->_pWidth();
    }
    Log::Warning("[SCREEN_TROPHYROAD] Failed SnapToXP()");
}

void TrophyRoadStrip::RecyclePanels(int panelLimit) {
    if (_scrollRect->_pIsDragging()) {
        return;
    }
    auto& panels = _environmentPanels;
    const float position = ScrollPosition();
    const float firstWidth = panels[0]->_pWidth();
    // With a limit of 30 the last step on is from 26 to 27, which shows 27 to 29.
    const bool canGoOn = _firstActivePanelIndex < panelLimit - VISIBLE_ENVIRONMENT_PANELS;

    // Goes on once the view's left edge has passed two panels, so the panel it has reached becomes
    // the middle one.
    if (canGoOn && position > firstWidth + panels[1]->_pWidth()) {
        SetScrollPosition(position - firstWidth);
        std::rotate(panels.begin(), panels.begin() + 1, panels.end());
        panels.back()->Configure(++_firstActivePanelIndex + VISIBLE_ENVIRONMENT_PANELS - 1);
        ResetPanelPositions();
    } else if (_firstActivePanelIndex >= 1 && ViewportWidth() + position < firstWidth) {
        std::rotate(panels.begin(), panels.end() - 1, panels.end());
        panels.front()->Configure(--_firstActivePanelIndex);
        ResetPanelPositions();
        // Comes after Configure, since the shift must use the width of the newly dressed front
        // panel.
        SetScrollPosition(position + panels.front()->_pWidth());
    }
}

float TrophyRoadStrip::GetXPAtViewportPosition(float normalisedPosition) const {
    // 0 is the view's left edge and 1 its right; the loop then takes off panel widths until the
    // offset falls inside one. Beyond the last panel the result is 0.
    float offset = ScrollPosition() + ViewportWidth() * normalisedPosition;
    for (const auto& panel : _environmentPanels) {
        if (offset < panel->_pWidth()) {
            return panel->GetXPAtXOffset(offset);
        }
        offset -= panel->_pWidth();
    }
    return 0;
}

Ref<TrophyRoadItem> TrophyRoadStrip::FirstUnrewardedItem() const {
    // The panels stand in road order, so the first match belongs to the lowest rank shown. With
    // everything rewarded the result is null.
    for (const auto& panel : _environmentPanels) {
        for (const Ref<TrophyRoadItem>& item : panel->ShownItems()) {
            if (!item->_pIsRewarded()) {
                return item;
            }
        }
    }
    return nullptr;
}
