/*
 * Moves an XP value towards its target at a steady rate and scrolls a strip of panels to keep that
 * value in view. Nothing moves until the first panel exists and the strip has been configured.
 * After that each late frame fills first, which may set a new scroll target, then scrolls towards
 * it, and last recycles panels for the new position.
 */
#include "devtools/rigs/TrophyRoadDev.h"

#include "meta/roads/MetaTrophyRoadManager.h"

namespace {

constexpr float VIEW_CENTRE = 0.5f;
constexpr float CLOSE_ENOUGH_XP = 10;
constexpr int NO_PANEL_LIMIT = std::numeric_limits<int>::max();

} // namespace

ENGINE_DESCRIBE(TrophyRoadDev, type) {
    type.Field("_scrollToSpeedXPMulti", &TrophyRoadDev::_scrollToSpeedXPMulti)
        .Field("_scrollToSpeedRange", &TrophyRoadDev::_scrollToSpeedRange)
        .Field("_xpFillUpSpeed", &TrophyRoadDev::_xpFillUpSpeed)
        .Field("_xpFillUpScrollLimits", &TrophyRoadDev::_xpFillUpScrollLimits)
        .Field("_targetXP", &TrophyRoadDev::_targetXP)
        .Property("_pCentreXP", &TrophyRoadDev::_pCentreXP);
}

float TrophyRoadDev::_pCentreXP() const {
    // Before the panels are configured the strip has no positions to ask for, so the centre counts
    // as 0 XP.
    return _isConfigured ? _strip->GetXPAtViewportPosition(VIEW_CENTRE) : 0;
}

void TrophyRoadDev::ScrollToXP(int target) {
    if (std::abs(static_cast<float>(target) - _pCentreXP()) > CLOSE_ENOUGH_XP) {
        StartScrolling(target);
    }
}

void TrophyRoadDev::OnCreate() {
    _instance = this;
    _strip.emplace(*Owner().GetComponentInChildren<TrophyRoadScrollRect>(),
                   *Owner().GetComponentInChildren<TrophyRoadEnvironmentPanel>());
}

void TrophyRoadDev::OnLateFrame() {
    if (_isConfigured) {
        FillUp();
        Scroll();
        _strip->RecyclePanels(NO_PANEL_LIMIT);
    }
}

// A development scene runs the start-up jobs beside this component, not before it.
Routine TrophyRoadDev::ConfigureOnceLoaded() {
    // Configuring has to wait for the manager's panel data, and the flag set afterwards lets
    // OnLateFrame begin.
    co_await Until([] { return MetaTrophyRoadManager::GetPanelForIndex(0) != nullptr; });
    _strip->ConfigureAllPanels();
    _isConfigured = true;
}

void TrophyRoadDev::FillUp() {
    if (_currentXP == _targetXP) {
        return;
    }
    // The step stops at the target without passing it, which is what lets the equality test above
    // end the filling.
    _currentXP = Math::MoveTowards(_currentXP, _targetXP, Time::UnscaledDelta() * _xpFillUpSpeed);
    const float lead = _pCentreXP() - _currentXP;
    // With limits of 10 and 100 and 200 XP filled, a centre at 180 gives a lead of -20 and starts
    // a scroll, while a centre at 250 gives 50 and is left alone.
    if (lead < -_xpFillUpScrollLimits.x || lead > _xpFillUpScrollLimits.y) {
        StartScrolling(Math::TruncateToInt(_currentXP));
    }
}

void TrophyRoadDev::StartScrolling(int target) {
    _isScrollingToXP = true;
    _scrollToTarget = target;
    _scrollToDirection = _pCentreXP() < static_cast<float>(target) ? 1 : -1;
}

void TrophyRoadDev::Scroll() {
    // Multiplying by the direction makes the distance positive until the target is passed. Going
    // back from 130 to 100 gives 30; at 95 it gives -5, and the scroll ends.
    const float remaining = (static_cast<float>(_scrollToTarget) - _pCentreXP()) * _scrollToDirection;
    _isScrollingToXP = _isScrollingToXP && remaining > 0;
    if (!_isScrollingToXP) {
        return;
    }
    // With the default settings, 30 XP gives 0.3 view widths a second, 200 XP is cut from 2 to
    // 0.5, and 2 XP is raised from 0.02 to 0.05, so the end of a scroll does not crawl.
    const float speed = Math::Clamp(remaining * _scrollToSpeedXPMulti, _scrollToSpeedRange.x, _scrollToSpeedRange.y);
    const float step = speed * _strip->ScrollRect().Viewport().Width() * Time::UnscaledDelta();
    _strip->SetScrollPosition(_strip->ScrollPosition() + step * _scrollToDirection);
}
