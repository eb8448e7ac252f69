#pragma once

#include "frontend/trophy_road/TrophyRoadItem.h"
#include "meta/roads/MetaTrophyRoadPanel.h"

/// One rank of the road: its city, its rewards and its closing line. It reveals itself when the displayed experience
/// enters it. The screen has three, and dresses them anew as the road scrolls.
class TrophyRoadEnvironmentPanel : public Component {
    ENGINE_TYPE(TrophyRoadEnvironmentPanel, Component)

public:
    enum class eState { NONE = -1, LOCKED, UNLOCKING, UNLOCKED };
    using eImageGroup = eTrophyRoadImageGroup;

    void Initialise();
    void Configure(int panelIndex);

    eState _pState() const { return _state; }
    RectTransform& _pRectTrans() const { return RectTransform::Of(*this); }
    float _pWidth() const { return _pRectTrans().Width(); }
    int _pUnlockXP() const { return _unlockItemBase->_pXPRange().x; }
    int _pHighestXP() const { return _unlockLine->_pXPRange().y; }
    TrophyRoadItem& _pUnlockLine() const { return *_unlockLine; }
    /// The reward items in use, then the closing line.
    std::vector<Ref<TrophyRoadItem>> ShownItems() const;

    /// How far from the panel's left edge an amount of experience lies.
    float GetXOffsetForXP(float xp) const;
    float GetXPAtXOffset(float offset) const;
    /// Where the panel is, seen from the reference rectangle of the parallax layers.
    Vector2 GetPanelOffset() const;

private:
    void OnFrame() override;

    void AdjustForNarrowScreen();
    void ShowCaptions(int panelIndex);
    void SetState(eState state);
    void SetRevealProgress(float progress);
    static Vector2 GetWorldXLimits(const RectTransform& rect);
    static int WorldPositionOffsetToXPScore(float worldX, Vector2 limits, Vector2Int xpRange);

    std::vector<Ref<Image>> _backgroundImages;
    Color _backgroundLockColor = Colors::GREY;
    std::vector<Ref<Graphic>> _unlockedCanvasRenderers;
    Ref<RectTransform> _revealLayerLeft;
    Ref<RectTransform> _revealLayerRight;
    Ref<TrophyRoadItem> _unlockItemBase;
    Ref<TrophyRoadItem> _unlockLine;
    Ref<RectTransform> _offsetReferenceTrans;
    float _unlockItemSpacing = 1000;
    float _unlockLineSpacing = 800;
    std::string _rankTextNode = "TROPHYROAD_AGENCY";
    Ref<Label> _rankText;
    std::string _rankValueTextNode = "TROPHYROAD_RANK1";
    Ref<Label> _rankValueText;
    Ref<Label> _countryText;
    /// The size of the scenery on narrow screens, which fits the frame's size there.
    Vector2 _narrowBackgroundSize{1888, 944};

    Ref<MetaTrophyRoadPanel> _panelData;
    eState _state = eState::NONE;
    std::vector<Ref<TrophyRoadItem>> _unlockItems;
    float _stateTimer = 0;
};
