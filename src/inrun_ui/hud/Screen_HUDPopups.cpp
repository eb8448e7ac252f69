/*
 * Shows short-lived banners and pop-ups over the run and takes them away again by timed callbacks.
 * The coin and agent banners slide by SlideInUI and use a flag to avoid sliding in twice; the
 * shard and mission pop-ups play an in clip and later an out clip. PreparePopups sets the starting
 * look and is called each time the screen is shown.
 */
#include "inrun_ui/hud/Screen_HUD.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/GlobalDefines.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "meta/heroines/MetaKyrel.h"
#include "shell/sound/SoundFacade.h"
#include "ui/text/Localise.h"
#include "ui/widgets/effects/SlideInUI.h"

namespace {

constexpr float POPUP_TIME = 3;
/// Where the banners open on a display with an inset.
constexpr float INSET_BANNER_X = 575;

// The owner is activated before the clip plays, because PreparePopups leaves it inactive. A null
// clip player is skipped.
void SlideIn(ClipPlayer* popup) {
    if (popup != nullptr) {
        popup->Owner().SetActive(true);
        popup->Play("HUD_MissionIn");
    }
}

// The owner stays active after the out clip; PreparePopups is what deactivates it, on the next
// show.
void SlideOut(ClipPlayer* popup) {
    if (popup != nullptr) {
        popup->Play("HUD_MissionOut");
    }
}

// A value of 50 gives the localised text followed by " +50".
std::string BannerText(const std::string& key, int value) {
    return fmt::format("{} +{}", Localise(key), value);
}

} // namespace

void Screen_HUD::PreparePopups() {
    // A minimum anchor above 0 on either axis, such as 0.05, counts as an inset. Otherwise the
    // banners keep the open position they already have.
    const bool hasInset = _screenSafeRect && (_screenSafeRect->AnchorMin().x > 0 || _screenSafeRect->AnchorMin().y > 0);
    for (const Ref<SlideInUI>& banner : {_coinStreakSlideUI, _agentBonusSlideUI}) {
        if (hasInset && banner) {
            banner->SetOpenPosition(INSET_BANNER_X);
        }
    }
    for (const Ref<ClipPlayer>& popup : {_missionAnimation, _missionCompleteAnimation, _shardAnimation}) {
        if (popup) {
            popup->Owner().SetActive(false);
        }
    }
}

void Screen_HUD::ResetIntroMissionPopUps() {
    _missionPopUpStage = 0;
    _nextMissionPopUp = 0;
}

void Screen_HUD::ShowCoinStreakPopup(int value) {
    if (!_coinStreakSlideUI) {
        return;
    }
    _coinStreakText->SetText(BannerText("HUD_COINSTREAK", value));
    // The exchange sets the flag and returns its old value. A call while the banner is up
    // therefore changes only the text and does not extend the time: a value arriving after two
    // seconds is seen for about one.
    if (!std::exchange(_showingCoinPopup, true)) {
        _coinStreakSlideUI->SlideImageIn();
        CallLater("HideGoldStreakPopup", POPUP_TIME, {this, &Screen_HUD::HideGoldStreakPopup});
    }
}

void Screen_HUD::HideGoldStreakPopup() {
    // Clearing the flag lets the next call slide the banner in again.
    _showingCoinPopup = false;
    _coinStreakSlideUI->SlideImageOut();
}

void Screen_HUD::ShowAgentBonusPopup(int value) {
    if (!_agentBonusSlideUI) {
        return;
    }
    _agentBonusText->SetText(BannerText("HUD_AGENTBONUS", value));
    // This banner has its own flag and timer, so it can be up together with the coin banner.
    if (!std::exchange(_showingAgentPopup, true)) {
        _agentBonusSlideUI->SlideImageIn();
        CallLater("HideAgentPopup", POPUP_TIME, {this, &Screen_HUD::HideAgentPopup});
    }
}

void Screen_HUD::HideAgentPopup() {
    _showingAgentPopup = false;
    _agentBonusSlideUI->SlideImageOut();
}

void Screen_HUD::ShowShardPopup(Ref<MetaKyrel> kyrel) {
    _shardPanelTitleText->SetText(kyrel->_pName());
    // Three shards collected towards a cost of ten read as "3/10".
    _shardPanelDescText->SetText(fmt::format("{}/{}", kyrel->_pShardsCollected(), kyrel->_pUnlockCostShards()));
    switch (kyrel->_pType()) {
    case MetaKyrel::eType::KOLVRA:
        _shardImage->SetSprite(_shardSpriteKolvra);
        break;
    case MetaKyrel::eType::YURDAL:
        _shardImage->SetSprite(_shardSpriteYurdal);
        break;
    // Any type other than the two above gets the Hesmer sprite.
    default:
        _shardImage->SetSprite(_shardSpriteHesmer);
        break;
    }
    _showingShardPopup = true;
    // Unlike the banners, a repeated call plays the in clip again.
    SlideIn(_shardAnimation);
    CallLater("HideShardPopup", POPUP_TIME, {this, &Screen_HUD::HideShardPopup});
}

void Screen_HUD::HideShardPopup() {
    _showingShardPopup = false;
    SlideOut(_shardAnimation);
}

void Screen_HUD::ShowMissionPopup(const std::string& name, const std::string& desc) {
    _missionPanelTitleText->SetText(name);
    _missionPanelDescText->SetText(desc);
    SlideIn(_missionAnimation);
    CallLater("HideMissionPopup", POPUP_TIME, {this, &Screen_HUD::HideMissionPopup});
}

void Screen_HUD::HideMissionPopup() {
    SlideOut(_missionAnimation);
}

void Screen_HUD::ShowMissionCompletePopup(const std::string& name, const std::string& desc) {
    // During the tutorial the whole call is dropped, sound included; it is not queued for later.
    if (ActionPhaseFTUEController::_pIsGameFTUEActive()) {
        return;
    }
    _missionCompletePanelTitleText->SetText(name);
    _missionCompletePanelDescText->SetText(desc);
    SlideIn(_missionCompleteAnimation);
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_MATCH_3);
    CallLater("HideMissionCompletePopup", POPUP_TIME, {this, &Screen_HUD::HideMissionCompletePopup});
}

void Screen_HUD::HideMissionCompletePopup() {
    SlideOut(_missionCompleteAnimation);
}
