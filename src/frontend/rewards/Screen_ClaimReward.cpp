/*
 * Plays a timed celebration for the active heroine. On showing, the texts are filled in, the
 * button layer and the pose world are hidden, and three independent routines start together. At
 * 1.15 s the pose appears, at 1.8 s the score bonus begins to count, and at 2.5 s the button comes
 * up. The routines don't wait for each other, so the order on screen rests only on the delay
 * constants. The caller sets `_isUnlocked` beforehand, as the title and the claim panel are chosen
 * from it during showing.
 */
#include "frontend/rewards/Screen_ClaimReward.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/rewards/ScreenLayer_ClaimRewardButton.h"
#include "frontend/world/PoseWorld.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "ui/text/Localise.h"

namespace {

constexpr float KYREL_DELAY = 1.15f;
constexpr float BONUS_DELAY = 1.8f;
constexpr float BUTTON_DELAY = 2.5f;
// Pace of the count: a rise of 20 points takes about 1.2 s, so it is still running when the button
// appears 0.7 s after the count began.
constexpr float SECONDS_PER_PERCENT = 0.06f;

// Runs on both entry and exit, so no pose from an earlier use shows before RevealKyrel and none
// stays behind afterwards.
void HidePoseWorld() {
    if (const Ref<PoseWorld> poses = PoseWorld::_pInstance()) {
        poses->Deactivate();
    }
}

} // namespace

ENGINE_DESCRIBE(Screen_ClaimReward, type) {
    type.Field("_kyrelNameText", &Screen_ClaimReward::_kyrelNameText)
        .Field("_kyrelRankText", &Screen_ClaimReward::_kyrelRankText)
        .Field("_kyrelOldRankText", &Screen_ClaimReward::_kyrelOldRankText)
        .Field("_rankBonusText", &Screen_ClaimReward::_rankBonusText)
        .Field("_titleText", &Screen_ClaimReward::_titleText)
        .Field("_animation", &Screen_ClaimReward::_animation)
        .Field("_ribbonParticles", &Screen_ClaimReward::_ribbonParticles)
        .Field("_character1Particles", &Screen_ClaimReward::_character1Particles)
        .Field("_character2Particles", &Screen_ClaimReward::_character2Particles)
        .Field("_tickerParticles", &Screen_ClaimReward::_tickerParticles);
}

void Screen_ClaimReward::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
}

void Screen_ClaimReward::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_ClaimRewardButton::_pInstance());
}

// For 30 percent, Turkish gives "+%30 Score", Spanish "+30 % Score" and the rest "+30% Score",
// with the word itself localised.
std::string Screen_ClaimReward::GetScoreBonusLine(int percent) {
    const std::string score = ::Localise("PANEL_SCORE");
    if (FrontEnd::LanguageContains("tr")) {
        return fmt::format("+%{} {}", percent, score);
    }
    if (FrontEnd::LanguageContains("es") || FrontEnd::LanguageContains("mx")) {
        return fmt::format("+{} % {}", percent, score);
    }
    return fmt::format("+{}% {}", percent, score);
}

void Screen_ClaimReward::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    ShowTexts();
    if (const Ref<ScreenLayer_ClaimRewardButton> buttons = ScreenLayer_ClaimRewardButton::_pInstance()) {
        buttons->_claimRewardPanel->SetActive(_isUnlocked);
        buttons->Show(false);
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_REWARD_REVEAL);
    if (_animation) {
        _animation->Play();
        // Sampling at once applies the clip's opening pose now, so the layout doesn't show for a
        // frame as it was left.
        _animation->Sample();
    }
    FrontEnd::ShowEffect(_ribbonParticles, true);
    for (const Ref<ParticleSystem>& effect : {_character1Particles, _character2Particles, _tickerParticles}) {
        FrontEnd::ShowEffect(effect, false);
    }
    HidePoseWorld();

    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    // Routines of an earlier showing would otherwise go on beside the new ones, and two counts
    // would write to the same label.
    StopRoutines();
    StartRoutine(RevealKyrel());
    StartRoutine(CountBonus(heroine->_pOldScorePercent(), heroine->_pScorePercent()));
    StartRoutine(RevealButton());
}

void Screen_ClaimReward::ShowTexts() {
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    _kyrelNameText->SetText(heroine->_pName());
    _kyrelRankText->SetText(std::to_string(heroine->_pRank()));
    // The old rank is derived, not stored: it is taken to be exactly one below the present rank.
    _kyrelOldRankText->SetText(std::to_string(heroine->_pRank() - 1));
    _titleText->SetText(::Localise(_isUnlocked ? "KYREL_RANKED_UP" : "UPGRADE_UNLOCKED"));
}

Routine Screen_ClaimReward::RevealKyrel() {
    co_await Seconds(KYREL_DELAY);
    if (const Ref<PoseWorld> poses = PoseWorld::_pInstance()) {
        poses->ActivateRewardUnlockScreen();
    }
    FrontEnd::ShowEffect(_ribbonParticles, false);
    FrontEnd::ShowEffect(_character1Particles, true);
    FrontEnd::ShowEffect(_character2Particles, true);
}

// Shows the old bonus during the wait, then steps up to the new one. If `toPercent` isn't above
// `fromPercent`, the loop never runs and the first text stays.
Routine Screen_ClaimReward::CountBonus(int fromPercent, int toPercent) {
    _rankBonusText->SetText(GetScoreBonusLine(fromPercent));
    // Two timers of game time, so that the count keeps its pace whatever the length of the frames: a long frame takes
    // several steps at once, and the frame in which the wait ends already counts.
    float bonusTimer = BONUS_DELAY;
    float percentTimer = 0;
    for (int percent = fromPercent; percent < toPercent;) {
        co_await NextFrame();
        bonusTimer -= Time::Delta();
        if (bonusTimer > 0) {
            continue;
        }
        percentTimer -= Time::Delta();
        const int before = percent;
        // With a frame of 0.1 s the timer goes from 0 to -0.1, and two steps bring it to 0.02, so
        // two points are added. The remainder carries over to the next frame. The clamp keeps a
        // long frame from passing `toPercent`.
        for (; percentTimer < 0; percentTimer += SECONDS_PER_PERCENT) {
            percent = std::min(percent + 1, toPercent);
        }
        if (percent != before) {
            _rankBonusText->SetText(GetScoreBonusLine(percent));
        }
    }
}

Routine Screen_ClaimReward::RevealButton() {
    co_await Seconds(BUTTON_DELAY);
    if (const Ref<ScreenLayer_ClaimRewardButton> buttons = ScreenLayer_ClaimRewardButton::_pInstance()) {
        buttons->Show(true);
    }
    FrontEnd::ShowEffect(_tickerParticles, true);
}

void Screen_ClaimReward::OnScreenExitComplete() {
    ScreenSafeScreenBase::OnScreenExitComplete();
    HidePoseWorld();
}
