/*
 * Lays the milestones out in a scrolling list, with a progress bar that runs through the middle of
 * the slots. The list asks for the number of elements and has each one filled by index, while the
 * bar is attached to the list's content once, on the first frame. Each showing refreshes the slot
 * states, sets the bar from the best score and picks the slot to scroll to. The frame update then
 * pulls the list there for a second, after which the player has control.
 */
#include "frontend/high_scores/Screen_HighScores.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "frontend/Placement.h"
#include "frontend/high_scores/HighScoreSlot.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "meta/roads/TrophyRoadManager.h"
#include "run/score/ScoreManager.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace {

constexpr float FORCED_START_SCROLL_TIME = 1;
constexpr float START_SCROLL_RATE = 10;
constexpr Vector2 SCROLL_VIEW_POSITION{-16.51f, 0};

const std::vector<TrophyRoadData::SlotData>& Slots() {
    return TrophyRoadManager::_pInstance()->_pSlots();
}

/// The bar runs from the first milestone to the last but one.
int LastOnBar() {
    // With 12 slots the indices run from 0 to 11 and this gives 10. With fewer than three slots it
    // is below 1, which the callers test before they divide by it.
    return static_cast<int>(Slots().size()) - 2;
}

} // namespace

ENGINE_DESCRIBE(Screen_HighScores, type) {
    type.Field("_scrollingPooledList", &Screen_HighScores::_scrollingPooledList)
        .Field("_slider", &Screen_HighScores::_slider)
        .Field("_sliderRect", &Screen_HighScores::_sliderRect)
        .Field("_highScoreText", &Screen_HighScores::_highScoreText)
        .Field("_highScorePanel", &Screen_HighScores::_highScorePanel)
        .Field("_trophyRoadInnerPanel", &Screen_HighScores::_trophyRoadInnerPanel)
        .Field("_gradientBG", &Screen_HighScores::_gradientBG)
        .Field("_gradientLeft", &Screen_HighScores::_gradientLeft)
        .Field("_gradientRight", &Screen_HighScores::_gradientRight)
        .Field("_midPanel", &Screen_HighScores::_midPanel)
        .Field("_headerText", &Screen_HighScores::_headerText)
        .Field("_subHeaderText", &Screen_HighScores::_subHeaderText)
        .Field("_currentScoreText", &Screen_HighScores::_currentScoreText);
}

void Screen_HighScores::OnCreate() {
    MenuScreen::OnCreate();
    _instance = this;
}

void Screen_HighScores::OnNewScreensRegistered() {
    AddLayer(ScreenLayer_MainMenu::_pInstance());
    AddLayer(ScreenLayer_Currency::_pInstance());
}

int Screen_HighScores::_pElementCount() const {
    return TrophyRoadManager::_pInstance() ? static_cast<int>(Slots().size()) : 0;
}

void Screen_HighScores::InitialiseElementUI(SceneObject& element, int index) {
    if (const Ref<HighScoreSlot> slot = element.GetComponent<HighScoreSlot>()) {
        slot->ShowMilestone(index);
    }
}

void Screen_HighScores::OnFirstFrame() {
    _scrollingPooledList->_pScrollRect()->GetRect().SetAnchoredPosition(SCROLL_VIEW_POSITION);
    SetUpProgressBar();
    if (AspectRatioChecker::_adjustForScreenRatio) {
        AdjustForNarrowScreen();
    }
}

void Screen_HighScores::SetUpProgressBar() {
    // As a child of the content the bar scrolls along with the slots, and its anchors become
    // fractions of the content's width.
    _sliderRect->Owner().SetParent(&_scrollingPooledList->_pScrollRect()->Content()->Owner());
    _sliderRect->Owner().SetSiblingIndex(0);
    // From the middle of one slot to the middle of another, whatever their number and width.
    const float slotShare = 1.0f / static_cast<float>(_pElementCount());
    // With 12 slots a share is 1/12, so the bar runs from 0.5/12, about 0.042, to 10.5/12, which
    // is 0.875.
    _sliderRect->SetAnchors({slotShare / 2, 0.5f}, {slotShare * (static_cast<float>(LastOnBar()) + 0.5f), 0.5f});
}

void Screen_HighScores::OnShowScreen() {
    MenuScreen::OnShowScreen();
    // Has to come before the scrolling, because `StartingSlot` reads these states.
    TrophyRoadManager::_pInstance()->InitSlotStates();
    _slider->SetValue(ProgressBarValue());
    ScrollToStartingPosition();
    _highScoreText->SetText(std::to_string(ScoreManager::_pBestScore()));
}

// Slots are equally wide however far apart their scores are, so the bar counts milestones and not
// points. Take 12 slots, with scores of 1000 at index 3 and 2000 at index 4: a best score of 1500
// gives 3.5 milestones out of 10, so 0.35.
float Screen_HighScores::ProgressBarValue() const {
    if (LastOnBar() < 1) {
        return 0;
    }
    const int best = ScoreManager::_pBestScore();
    int reached = 0;
    for (int i = 0; i <= LastOnBar(); ++i) {
        // Keeps the highest index whose score has been met, or 0 if none has.
        reached = best >= Slots()[i]._score ? i : reached;
    }
    // The bar ends at this milestone. Interpolating on towards the slot after it would give more
    // than 1.
    if (reached == LastOnBar()) {
        return 1;
    }
    const Vector2 span(Slots()[reached]._score, Slots()[reached + 1]._score);
    const float milestones = static_cast<float>(reached) + Math::InverseLerp(span.x, span.y, static_cast<float>(best));
    return milestones / static_cast<float>(LastOnBar());
}

void Screen_HighScores::ScrollToStartingPosition() {
    const int slot = StartingSlot();
    // Slot 1 maps to 0 and the slot after the bar's last to 1. With 12 slots, slot 5 gives 4/10,
    // so 0.4.
    _startingScrollPosition = LastOnBar() < 1 ? 0 : static_cast<float>(slot - 1) / static_cast<float>(LastOnBar());
    _startingScrollTimer = FORCED_START_SCROLL_TIME;
}

// The first reward waiting to be claimed wins, even if later ones have been claimed. Otherwise it
// is the slot after the last claimed one, which is 1 when nothing has been claimed and can be one
// past the bar's end when everything has.
int Screen_HighScores::StartingSlot() const {
    constexpr const char* LOG_TAG = "Screen_HighScores > ScrollToStartingPosition > ";
    int lastClaimed = 0;
    for (int i = 1; i <= LastOnBar(); ++i) {
        const MetaMission::eState state = TrophyRoadManager::_pInstance()->GetSlotState(i);
        if (state == MetaMission::eState::CLAIMABLE) {
            Log::Info("{}Unclaimed: {}", LOG_TAG, i);
            return i;
        }
        lastClaimed = state == MetaMission::eState::CLAIMED ? i : lastClaimed;
    }
    Log::Info("{}{}", LOG_TAG, lastClaimed > 0 ? fmt::format("Last claimed: {}", lastClaimed) : "Start");
    return lastClaimed + 1;
}

void Screen_HighScores::OnFrame() {
    MenuScreen::OnFrame();
    if (_startingScrollTimer > 0) {
        // Unscaled time lets the scroll run even if the game's time is slowed or stopped. Until
        // the timer runs out, a player's own scrolling is pulled back to the target.
        _startingScrollTimer -= Time::UnscaledDelta();
        ScrollView& view = *_scrollingPooledList->_pScrollRect();
        // Covers a share of the remaining distance, so the list slows as it arrives. At 60 frames
        // a second that is a sixth per frame, which leaves almost nothing after one second.
        const float share = Time::UnscaledDelta() * START_SCROLL_RATE;
        view.SetNormalisedPosition(Math::Lerp(view.NormalisedPosition(), _startingScrollPosition, share));
    }
}

void Screen_HighScores::AdjustForNarrowScreen() {
    ApplyPlacements({
        {_highScoreText, Vector2(1600, 219), Vector2(10.61f, -120.5f)},
        {_scrollingPooledList, Vector2(1976.6f, 3100.9f), Vector2(1115.35f, -145)},
        {_highScorePanel, Vector2(1814, 1200), Vector2(-188, -105)},
        {_trophyRoadInnerPanel, Vector2(1754.4f, 1141.2f), Vector2(-4, 5.56f)},
        {_gradientBG, Vector2(1532, 856), Vector2(-5.41f, 13)},
        {_gradientLeft, {}, Vector2(90.2f, -67.07f)},
        {_gradientRight, {}, Vector2(-144.2f, -78.7f)},
        {_midPanel, Vector2(2563, 2033), Vector2(1290, 136.68f)},
        {_headerText, Vector2(1575, 219.4f), {}},
        {_subHeaderText, Vector2(1606, 219.4f), {}},
        {_currentScoreText, Vector2(179.71f, 138), Vector2(26.005f, -5.06f)},
    });
}
