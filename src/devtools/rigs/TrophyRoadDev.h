#pragma once

#include "frontend/trophy_road/TrophyRoadStrip.h"

/// A prototype of the trophy road's scroller, whose view follows experience that fills up at a steady rate. The panels
/// ask `Screen_TrophyRoad` what is unlocked, so the scene needs one of those too.
class TrophyRoadDev : public Component {
    ENGINE_TYPE(TrophyRoadDev, Component)

public:
    static Ref<TrophyRoadDev> _pInstance() { return _instance; }

    float _pXPScore() const { return _currentXP; }
    float _pCentreXP() const;
    /// Does nothing when the view is about there already.
    void ScrollToXP(int target);

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(ConfigureOnceLoaded()); }
    void OnLateFrame() override;

    Routine ConfigureOnceLoaded();
    void FillUp();
    void StartScrolling(int target);
    void Scroll();

    static inline Ref<TrophyRoadDev> _instance;

    /// The automatic scroll's speed per XP of distance, and its bounds, in view widths a second.
    float _scrollToSpeedXPMulti = 0.01f;
    Vector2 _scrollToSpeedRange{0.05f, 0.5f};
    float _xpFillUpSpeed = 100;
    /// How far the view may fall behind the filling experience, and run ahead of it.
    Vector2 _xpFillUpScrollLimits{10, 100};
    float _targetXP = 0;

    std::optional<TrophyRoadStrip> _strip;
    bool _isConfigured = false;
    float _currentXP = 0;
    bool _isScrollingToXP = false;
    int _scrollToTarget = 0;
    float _scrollToDirection = 1;
};
