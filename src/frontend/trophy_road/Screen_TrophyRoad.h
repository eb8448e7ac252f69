#pragma once

#include "frontend/MenuScreen.h"

namespace engine {
class Image;
class Label;
class Sprite;
} // namespace engine

class TrophyRoadItem;
class TrophyRoadStrip;

/// The road of experience. It keeps a displayed amount of its own, and on every visit ticks that up to the player's.
/// Each item that it passes grants its reward; the amount is saved with each grant, so none is lost or repeated.
class Screen_TrophyRoad : public MenuScreen {
    ENGINE_TYPE(Screen_TrophyRoad, MenuScreen)

public:
    static constexpr const char* PLAYERPREF_XP = "Screen_TrophyRoad-XPDisplayed";
    static constexpr const char* PLAYERPREF_XP_VALIDATED = "Screen_TrophyRoad-XPValidated";

    Screen_TrophyRoad();
    ~Screen_TrophyRoad() override;

    static Ref<Screen_TrophyRoad> _pInstance() { return _instance; }

    /// The displayed experience.
    float _pXPScore() const { return _currentXP; }
    /// Every item that ends at or below this has had its reward.
    float _pRewardedXP() const { return _rewardedXP; }
    bool _pIsUpdating() const;
    bool _pHasBeenVisitedSinceResultScreen() const { return _hasBeenVisitedSinceResultScreen; }
    bool _pReturnHereAfterKyrelUnlock() const { return _returnHereAfterKyrelUnlock; }
    /// A tutorial stage holds the tick-up with this.
    void _pIsPaused(bool isPaused) { _isPaused = isPaused; }
    float _pScrollPosition() const;
    void _pScrollPosition(float position);

    void Initialise();
    void OnResultScreenShown() { _hasBeenVisitedSinceResultScreen = false; }
    /// Whether a visit would complete an item.
    bool HasItemToUnlock() { return WillHaveItemToUnlock(0); }
    bool WillHaveItemToUnlock(int xpIncrease);
    float GetXPAtViewportPosition(float normalisedPosition) const;

    void OnItemCompleting(const TrophyRoadItem& item);
    void OnItemJustCompleted(const TrophyRoadItem& item);

    void OnNewScreensRegistered() override;

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnLateFrame() override;

    void TickUp();
    void PlayTickSound();
    /// The displayed experience waits at the end of each item until that has been rewarded.
    float TickUpLimit() const;
    void RefreshRankHeader();
    void LoadCurrentXp();
    void SaveCurrentXp();
    void ValidateCurrentXp();

    static inline Ref<Screen_TrophyRoad> _instance;

    std::string _agencyRankNode = "TROPHYROAD_AGENCYRANK";
    Ref<Label> _rankTitleText;
    Ref<Label> _rankValueText;
    Ref<Image> _rankBadge;
    std::vector<Ref<Sprite>> _rankBadges;
    std::vector<Color> _rankBadgeTextColors;
    Ref<RectTransform> _screenResizeTrans;
    /// The frame's size and place on narrow screens, in the layout's units: the canvas keeps its width there and
    /// gains height, so the layout gives them.
    Vector2 _narrowFrameSize{1814.2f, 1200};
    Vector2 _narrowFramePosition{-190, -102.9f};
    /// In items a second.
    float _xpFillUpSpeed = 100;

    std::unique_ptr<TrophyRoadStrip> _strip;
    float _targetXP = 0;
    float _currentXP = 0;
    float _rewardedXP = 0;
    bool _currentXPIsLoaded = false;
    float _scrollingPauseTimer = 0;
    bool _isPaused = false;
    bool _hasBeenVisitedSinceResultScreen = true;
    bool _returnHereAfterKyrelUnlock = false;
    bool _isInitialised = false;
    float _tickUpSoundTimer = 0;
    float _lastUpdateTime = 0;
};
