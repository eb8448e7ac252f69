/*
 * Shows the coin and gem totals and places their panel to suit the screen it serves. The totals
 * are polled from CurrencyManager every frame, but a label is rewritten only when its number has
 * changed or a rewrite is forced, as on showing. SetPanelPosition picks an anchor, offset and
 * scale from the kind of screen, the narrow layout and the safe area, and applies them through
 * Place.
 */
#include "frontend/layers/ScreenLayer_Currency.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "frontend/FrontEnd.h"
#include "meta/economy/CurrencyManager.h"

namespace {

constexpr Vector2 TOP_RIGHT{1, 1};
constexpr Vector2 TOP_CENTRE{0.5f, 1};

// Offsets of the panel from its anchor, which is the top right corner except for BOOSTS_POSITION,
// where it is the top centre.
constexpr Vector2 MENU_POSITION{-695, -125};
constexpr Vector2 NARROW_POSITION{-704, -125};
constexpr Vector2 INSET_POSITION{-695, -97.2f};
constexpr Vector2 INSET_SHOW_POSITION{-630.6992f, -97.98f};
constexpr Vector2 RESULTS_POSITION{-556, -125};
constexpr Vector2 NARROW_RESULTS_POSITION{-448, -118};
constexpr Vector2 BOOSTS_POSITION{0, -125};

constexpr float INSET_SCALE = 0.9f;
constexpr float RESULTS_SCALE = 0.8f;
constexpr float NARROW_RESULTS_SCALE = 0.6f;
constexpr float REVIVE_GEM_OPACITY = 0.5f;

} // namespace

ENGINE_DESCRIBE(ScreenLayer_Currency, type) {
    type.Field("_currencyPanel", &ScreenLayer_Currency::_currencyPanel)
        .Field("_gemText", &ScreenLayer_Currency::_gemText)
        .Field("_cashText", &ScreenLayer_Currency::_cashText)
        .Field("_gemIconRectTransform", &ScreenLayer_Currency::_gemIconRectTransform)
        .Field("_cashIconRectTransform", &ScreenLayer_Currency::_cashIconRectTransform)
        .Field("_gemPulseParticleSystem", &ScreenLayer_Currency::_gemPulseParticleSystem)
        .Field("_cashPulseParticleSystem", &ScreenLayer_Currency::_cashPulseParticleSystem)
        .Field("_gemAnimation", &ScreenLayer_Currency::_gemAnimation)
        .Field("_cashAnimation", &ScreenLayer_Currency::_cashAnimation)
        .Field("_coinBGBtn", &ScreenLayer_Currency::_coinBGBtn)
        .Field("_gemBGBtn", &ScreenLayer_Currency::_gemBGBtn);
}

void ScreenLayer_Currency::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_Currency::OnFirstFrame() {
    FrontEnd::ShowEffect(_gemPulseParticleSystem, false);
    FrontEnd::ShowEffect(_cashPulseParticleSystem, false);
}

void ScreenLayer_Currency::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    UpdateText(false);
}

void ScreenLayer_Currency::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    UpdateText(true);
    if (HasInset()) {
        // Only the position is set here, so the scale stays as it was, and a later
        // SetPanelPosition replaces this offset.
        _currencyPanel->SetAnchoredPosition(INSET_SHOW_POSITION);
    }
}

void ScreenLayer_Currency::UpdateText(bool forceUpdateText) {
    // Forcing matters on the first showing: with a balance of 0 the cached 0 already matches, and
    // the label would keep the text it came with.
    if (forceUpdateText || _lastCoins != CurrencyManager::_pCoins()) {
        _lastCoins = CurrencyManager::_pCoins();
        _cashText->SetText(std::to_string(_lastCoins));
    }
    if (forceUpdateText || _lastGems != CurrencyManager::_pGems()) {
        _lastGems = CurrencyManager::_pGems();
        _gemText->SetText(std::to_string(_lastGems));
    }
}

void ScreenLayer_Currency::SetPanelPosition(eCurrencyPosition position) {
    using enum eCurrencyPosition;
    if (!_currencyPanel) {
        return;
    }
    _coinBGBtn->SetActive(position != REVIVE);
    _gemBGBtn->SetAlpha(position == REVIVE ? REVIVE_GEM_OPACITY : 1);

    const bool isNarrow = FrontEnd::IsNarrow();
    const bool isResults = position == RESULTS_SUCCESS || position == RESULTS_FAILED;
    // The order decides. Results come before the inset test, so an inset does not move them. With
    // an inset, REVIVE takes the inset place even when narrow, while MAIN_MENU and OPENCASE take
    // it only on a wide screen; a narrow one sends them on to the last branch.
    if (position == BOOSTS) {
        Place(TOP_CENTRE, BOOSTS_POSITION, std::nullopt);
    } else if (isResults && isNarrow) {
        Place(TOP_RIGHT, NARROW_RESULTS_POSITION, NARROW_RESULTS_SCALE);
    } else if (isResults) {
        Place(TOP_RIGHT, RESULTS_POSITION, RESULTS_SCALE);
    } else if (HasInset() && (position == REVIVE || !isNarrow)) {
        Place(TOP_RIGHT, INSET_POSITION, INSET_SCALE);
    } else if (position == REVIVE) {
        Place(TOP_RIGHT, NARROW_POSITION, std::nullopt);
    } else {
        Place(TOP_RIGHT, isNarrow ? NARROW_POSITION : MENU_POSITION, 1.0f);
    }
}

void ScreenLayer_Currency::Place(Vector2 anchor, Vector2 position, std::optional<float> scale) {
    _currencyPanel->SetAnchors(anchor, anchor);
    _currencyPanel->SetAnchoredPosition(position);
    // Without a scale the panel keeps its last one: BOOSTS straight after RESULTS_FAILED on a wide
    // screen stays at 0.8.
    if (scale) {
        _currencyPanel->SetLocalScale(Vector3(*scale));
    }
}

bool ScreenLayer_Currency::HasInset() const {
    // Looks at the left and bottom edges of the safe area: a lower anchor of (0.04, 0) counts as
    // an inset, (0, 0) does not.
    return _screenSafeRect && (_screenSafeRect->AnchorMin().x > 0 || _screenSafeRect->AnchorMin().y > 0);
}

Vector2 ScreenLayer_Currency::GetGemIconScreenPosition() const {
    return FrontEnd::ScreenPoint(_gemIconRectTransform);
}

Vector2 ScreenLayer_Currency::GetCoinIconScreenPosition() const {
    return FrontEnd::ScreenPoint(_cashIconRectTransform);
}

void ScreenLayer_Currency::Pulse(Ref<ParticleSystem> burst, Ref<ClipPlayer> animation) {
    FrontEnd::ShowEffect(burst, true);
    if (animation) {
        animation->Play();
    }
}
