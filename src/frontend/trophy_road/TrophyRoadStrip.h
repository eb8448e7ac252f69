#pragma once

#include "frontend/trophy_road/TrophyRoadEnvironmentPanel.h"
#include "frontend/trophy_road/TrophyRoadScrollRect.h"

/// Makes an endless road of three panels, by dressing them for other ranks as the view scrolls.
class TrophyRoadStrip {
public:
    static constexpr int VISIBLE_ENVIRONMENT_PANELS = 3;
    /// Dragging reaches this many ranks.
    static constexpr int MAX_VISIBLE_PANEL = 30;

    /// Copies the one panel that the layout has.
    TrophyRoadStrip(TrophyRoadScrollRect& scrollRect, TrophyRoadEnvironmentPanel& firstPanel);

    TrophyRoadScrollRect& ScrollRect() const { return *_scrollRect; }
    TrophyRoadEnvironmentPanel& MiddlePanel() const { return *_environmentPanels[1]; }
    float ScrollPosition() const;
    void SetScrollPosition(float position);

    void ConfigureAllPanels();
    void SnapToXP(float xp, bool isSmoothed);
    /// Follows the player's dragging, one panel at a time.
    void RecyclePanels(int panelLimit = MAX_VISIBLE_PANEL);
    float GetXPAtViewportPosition(float normalisedPosition) const;
    /// The first item on the panels whose reward is still to come.
    Ref<TrophyRoadItem> FirstUnrewardedItem() const;

private:
    float ViewportWidth() const { return _scrollRect->Viewport().Width(); }
    void ShowPanelsFrom(int firstIndex);
    void ResetPanelPositions();

    Ref<TrophyRoadScrollRect> _scrollRect;
    std::array<Ref<TrophyRoadEnvironmentPanel>, VISIBLE_ENVIRONMENT_PANELS> _environmentPanels;
    int _firstActivePanelIndex = 0;
};
