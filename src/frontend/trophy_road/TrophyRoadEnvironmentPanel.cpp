/*
 * Lays out one rank of the road, and converts between experience and horizontal position on it.
 * Initialise must come first, as it clones the items that Configure then fills, and Configure can
 * run again whenever the panel is to show another rank. Each item begins where the one before it
 * ends, so the ranges form a chain that the unlock line closes, and both conversions walk along
 * it. On each frame the panel compares the displayed experience with its start and fades the
 * scenery in, while the items advance by themselves.
 */
#include "frontend/trophy_road/TrophyRoadEnvironmentPanel.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/core/Strings.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "run/world/EnvironmentDataManager.h"
#include "ui/text/Localise.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace {

constexpr float STATE_TIME_UNLOCKING = 1;
constexpr int MAX_UNLOCK_ITEMS = 10;

} // namespace

ENGINE_DESCRIBE(TrophyRoadEnvironmentPanel, type) {
    type.Field("_backgroundImages", &TrophyRoadEnvironmentPanel::_backgroundImages)
        .Field("_backgroundLockColor", &TrophyRoadEnvironmentPanel::_backgroundLockColor)
        .Field("_unlockedCanvasRenderers", &TrophyRoadEnvironmentPanel::_unlockedCanvasRenderers)
        .Field("_revealLayerLeft", &TrophyRoadEnvironmentPanel::_revealLayerLeft)
        .Field("_revealLayerRight", &TrophyRoadEnvironmentPanel::_revealLayerRight)
        .Field("_unlockItemBase", &TrophyRoadEnvironmentPanel::_unlockItemBase)
        .Field("_unlockLine", &TrophyRoadEnvironmentPanel::_unlockLine)
        .Field("_offsetReferenceTrans", &TrophyRoadEnvironmentPanel::_offsetReferenceTrans)
        .Field("_unlockItemSpacing", &TrophyRoadEnvironmentPanel::_unlockItemSpacing)
        .Field("_unlockLineSpacing", &TrophyRoadEnvironmentPanel::_unlockLineSpacing)
        .Field("_rankTextNode", &TrophyRoadEnvironmentPanel::_rankTextNode)
        .Field("_rankText", &TrophyRoadEnvironmentPanel::_rankText)
        .Field("_rankValueTextNode", &TrophyRoadEnvironmentPanel::_rankValueTextNode)
        .Field("_rankValueText", &TrophyRoadEnvironmentPanel::_rankValueText)
        .Field("_countryText", &TrophyRoadEnvironmentPanel::_countryText)
        .Field("_narrowBackgroundSize", &TrophyRoadEnvironmentPanel::_narrowBackgroundSize);
}

void TrophyRoadEnvironmentPanel::Initialise() {
    if (AspectRatioChecker::_adjustForScreenRatio) {
        AdjustForNarrowScreen();
    }
    _unlockItems = {_unlockItemBase};
    // The base item is the first entry, so nine clones follow. They are made once; Configure just
    // switches them on and off.
    while (std::ssize(_unlockItems) < MAX_UNLOCK_ITEMS) {
        _unlockItems.push_back(Instantiate(*_unlockItemBase, _unlockItemBase->Owner().Parent()));
    }
    Vector2 position = _unlockItemBase->_pRectTransform().AnchoredPosition();
    for (const Ref<TrophyRoadItem>& item : _unlockItems) {
        item->Initialise(*this, position);
        // With a base at x 400 and a spacing of 1000, the items stand at 400, 1400, 2400 and so
        // on.
        position.x += _unlockItemSpacing;
    }
    _unlockLine->Initialise(*this, {0, 0});
}

void TrophyRoadEnvironmentPanel::AdjustForNarrowScreen() {
    for (const Ref<Image>& image : _backgroundImages) {
        RectTransform::Of(*image).SetSizeDelta(_narrowBackgroundSize);
    }
    for (const Ref<RectTransform>& layer : {_revealLayerLeft, _revealLayerRight}) {
        // The layers take over the scenery's height and keep their own width.
        layer->SetSizeDelta({layer->SizeDelta().x, _narrowBackgroundSize.y});
    }
}

void TrophyRoadEnvironmentPanel::Configure(int panelIndex) {
    _panelData = MetaTrophyRoadManager::GetPanelForIndex(panelIndex);
    ShowCaptions(panelIndex);
    for (std::size_t i = 0; i < _backgroundImages.size(); ++i) {
        // The group's value serves as the index, so the images must be listed in the order of the
        // enum.
        _backgroundImages[i]->Owner().SetActive(i == static_cast<std::size_t>(_panelData->_imageGroup));
    }

    // Carried from item to item: a start of 100 with requirements of 50 and 80 gives the ranges
    // 100 to 150 and 150 to 230, and the closing line begins at 230.
    int startXP = MetaTrophyRoadManager::GetStartXPForPanelIndex(panelIndex);
    for (std::size_t i = 0; i < _unlockItems.size(); ++i) {
        const bool isUsed = i < _panelData->_items.size();
        _unlockItems[i]->Owner().SetActive(isUsed);
        if (isUsed) {
            _unlockItems[i]->Configure(_panelData->_items[i], startXP);
            startXP = _unlockItems[i]->_pXPRange().y;
        }
    }
    // Index 0 is shown as rank 1, so its closing line announces rank 2.
    _unlockLine->Configure(_panelData->_unlockLine, startXP, std::to_string(panelIndex + 2));

    // A base at x 400, three items 1000 apart and a line spacing of 800 make the panel 4200 wide.
    const float itemsWidth = _unlockItemSpacing * static_cast<float>(_panelData->_items.size());
    _pRectTrans().SetSizeDelta(
        {_unlockItemBase->_pRectTransform().AnchoredPosition().x + itemsWidth + _unlockLineSpacing, 0});
    // Needs the items' ranges from above. A start of 300 counts as reached at exactly 300 here,
    // whereas OnFrame waits for more than 300 before it reveals a panel that was dressed as
    // locked.
    const bool isReached = Screen_TrophyRoad::_pInstance()->_pXPScore() >= static_cast<float>(_pUnlockXP());
    SetState(isReached ? eState::UNLOCKED : eState::LOCKED);
}

void TrophyRoadEnvironmentPanel::ShowCaptions(int panelIndex) {
    _rankText->SetText(Localise(_rankTextNode));
    _rankValueText->SetText(Strings::Substitute(Localise(_rankValueTextNode), {std::to_string(panelIndex + 1)}));
    _countryText->SetText(
        Localise(EnvironmentDataManager::_pInstance()->GetEnvironmentForType(_panelData->_environment)->_panelNode));
}

std::vector<Ref<TrophyRoadItem>> TrophyRoadEnvironmentPanel::ShownItems() const {
    // A copy, so that dropping the unused items leaves the panel's own list whole.
    std::vector<Ref<TrophyRoadItem>> items = _unlockItems;
    std::erase_if(items, [](const Ref<TrophyRoadItem>& item) { return !item->Owner().IsActiveSelf(); });
    items.push_back(_unlockLine);
    return items;
}

void TrophyRoadEnvironmentPanel::SetState(eState state) {
    // Set before the items are refreshed, because they read the panel's state to decide whether to
    // hide.
    _state = state;
    _stateTimer = STATE_TIME_UNLOCKING;
    SetRevealProgress(state == eState::UNLOCKED ? 1 : 0);
    for (const Ref<TrophyRoadItem>& item : ShownItems()) {
        if (state == eState::UNLOCKING) {
            // Hidden items start their own appearance here. RefreshState would put them straight
            // into the state that fits the experience, without the animation.
            item->SetAppearing();
        } else {
            item->RefreshState();
        }
    }
}

void TrophyRoadEnvironmentPanel::SetRevealProgress(float progress) {
    for (const Ref<Graphic>& graphic : _unlockedCanvasRenderers) {
        graphic->SetRendererAlpha(progress);
    }
    // White leaves the image in its own colours, so the lock colour fades out as the unlocked
    // layers fade in.
    const Color tint = Color::Lerp(_backgroundLockColor, Colors::WHITE, progress);
    _backgroundImages.at(static_cast<std::size_t>(_panelData->_imageGroup))->SetColor(tint);
}

void TrophyRoadEnvironmentPanel::OnFrame() {
    if (_state == eState::UNLOCKING) {
        _stateTimer = std::max(0.0f, _stateTimer - Time::UnscaledDelta());
        // With 0.25 of the one second left, the reveal stands at 0.75.
        SetRevealProgress(1 - _stateTimer / STATE_TIME_UNLOCKING);
        // The items go on by themselves. Refreshing one whose end was reached meanwhile would skip its reward.
        _state = _stateTimer == 0 ? eState::UNLOCKED : _state;
    } else if (_state == eState::LOCKED &&
               Screen_TrophyRoad::_pInstance()->_pXPScore() > static_cast<float>(_pUnlockXP())) {
        SetState(eState::UNLOCKING);
    }
}

float TrophyRoadEnvironmentPanel::GetXOffsetForXP(float xp) const {
    for (const Ref<TrophyRoadItem>& item : ShownItems()) {
        // An amount equal to an item's end still belongs to that item, at full progress. The line
        // is left for the end, as it is placed differently.
        if (item == _unlockLine || static_cast<float>(item->_pXPRange().y) < xp) {
            continue;
        }
        const float x = item->_pRectTransform().AnchoredPosition().x;
        const float progress = item->ProgressAt(xp);
        // The first item's stretch starts at the panel's left edge, the others' at their own
        // position. An item at x 1400 with the range 150 to 230 puts 170 points at 1400 + 1000 *
        // 0.25 = 1650.
        return item == _unlockItemBase ? (x + _unlockLineSpacing) * progress : x + _unlockItemSpacing * progress;
    }
    // Past the reward items, the amount lies on the closing line, which takes up the last stretch.
    // In a panel 4200 wide with a line spacing of 800, half of the line is at 3800.
    return _pWidth() - _unlockLineSpacing + _unlockLineSpacing * _unlockLine->ProgressAt(xp);
}

float TrophyRoadEnvironmentPanel::GetXPAtXOffset(float offset) const {
    if (offset <= 0 || offset >= _pWidth()) {
        return static_cast<float>(offset <= 0 ? _pUnlockXP() : _pHighestXP());
    }
    const Vector2 limits = GetWorldXLimits(_pRectTrans());
    // The offset becomes a world position, because the boundaries below are read from the texts as
    // they stand on the canvas.
    const float worldX = Math::Lerp(limits.x, limits.y, offset / _pWidth());
    float previous = limits.x;
    for (const Ref<TrophyRoadItem>& item : ShownItems()) {
        // An item's stretch ends at the left edge of its experience text, and the line's at the
        // panel's right edge.
        const float boundary = item == _unlockLine ? limits.y : GetWorldXLimits(item->_pXPTextRect()).x;
        if (boundary > worldX) {
            return static_cast<float>(WorldPositionOffsetToXPScore(worldX, {previous, boundary}, item->_pXPRange()));
        }
        previous = boundary;
    }
    // Reached if rounding leaves worldX at the right edge itself, where no boundary lies beyond
    // it.
    return static_cast<float>(_pHighestXP());
}

Vector2 TrophyRoadEnvironmentPanel::GetWorldXLimits(const RectTransform& rect) {
    // Starts inside out, so that the first corner replaces both limits.
    Vector2 limits(Math::LARGEST, Math::LOWEST);
    for (const Vector3& corner : rect.WorldCorners()) {
        limits = {std::min(limits.x, corner.x), std::max(limits.y, corner.x)};
    }
    return limits;
}

int TrophyRoadEnvironmentPanel::WorldPositionOffsetToXPScore(float worldX, Vector2 limits, Vector2Int xpRange) {
    const Vector2 range = xpRange;
    // A quarter of the way between the limits, the range 150 to 230 gives 170. Fractions of a
    // point are cut off.
    return Math::TruncateToInt(Math::Lerp(range.x, range.y, Math::InverseLerp(limits.x, limits.y, worldX)));
}

Vector2 TrophyRoadEnvironmentPanel::GetPanelOffset() const {
    const Vector2 pixel = ScreenSpace::LocalToScreen(GetTransform());
    // The screen pixel links two rectangles that needn't share a parent. If it can't be mapped
    // into the reference, the offset is zero.
    return ScreenSpace::ScreenToLocal(*_offsetReferenceTrans, pixel).value_or(Vector2(0));
}
