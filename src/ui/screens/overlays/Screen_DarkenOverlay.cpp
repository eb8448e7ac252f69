/*
 * Fades a dark image in and out as an overlay screen, and lifts chosen elements onto a sorting
 * layer of their own. The static requests reach one registered overlay, whose request object shows
 * or ends the screen. Once a tween begins, each frame moves the alpha on until the tween goes
 * idle. Lifting works apart from that: it records what an element was like by instance id, and
 * restoring consumes the record.
 */
#include "ui/screens/overlays/Screen_DarkenOverlay.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/pointer/PointerTrigger.h"

#include <map>

namespace {

// In seconds, so that `ForceEndTween` can finish a fade with one oversized step.
constexpr float LONGER_THAN_ANY_FADE = 10000;

/// What a lifted element was like before.
struct IgnoredElementState {
    bool _hasCanvas = false;
    bool _canvasOverrideSorting = false;
    std::string _canvasSortingLayerName;
    bool _isSelectable = false;
    bool _hasRaycaster = false;
};

/// By the element's instance id.
using IgnoredElementStates = std::map<std::int64_t, IgnoredElementState>;

IgnoredElementState StateOf(const SceneObject& elem) {
    IgnoredElementState state;
    if (const Ref<Canvas> canvas = elem.GetComponent<Canvas>()) {
        state._hasCanvas = true;
        state._canvasOverrideSorting = canvas->OverridesSorting();
        state._canvasSortingLayerName = canvas->SortingLayer();
    }
    state._isSelectable = elem.GetComponent<Control>() || elem.GetComponent<PointerTrigger>();
    state._hasRaycaster = elem.GetComponent<Raycaster>() != nullptr;
    return state;
}

} // namespace

ENGINE_DESCRIBE(Screen_DarkenOverlay, type) {
    type.Field("_darkenImage", &Screen_DarkenOverlay::_darkenImage)
        .Field("_fadeTime", &Screen_DarkenOverlay::_fadeTime);
}

void Screen_DarkenOverlay::RequestDarken(BooleanStateRequests::Source requester, const Elements& ignoreElems) {
    if (!_instance) {
        return;
    }
    _instance->_darkenRequests->RequestState(true, requester);
    for (const Ref<SceneObject>& elem : ignoreElems) {
        IgnoreUIElement(*elem);
    }
}

void Screen_DarkenOverlay::RequestUndarken(BooleanStateRequests::Source requester, const Elements& unignoreElems) {
    if (!_instance) {
        return;
    }
    // The elements go back before the request is withdrawn, so they do not wait for the fade-out
    // to finish.
    for (const Ref<SceneObject>& elem : unignoreElems) {
        UnignoreUIElement(*elem);
    }
    _instance->_darkenRequests->RequestState(false, requester);
}

void Screen_DarkenOverlay::IgnoreUIElement(SceneObject& elem) {
    const IgnoredElementState state = StateOf(elem);
    // `try_emplace` keeps the first record. Overwriting it on a second lift would store the lifted
    // canvas as the element's own, and restoring would leave it lifted.
    if (!Lasting<IgnoredElementStates>().try_emplace(elem.InstanceId(), state).second) {
        Log::Warning("[Screen_DarkenOverlay] Already ignored");
        return;
    }
    const Ref<Canvas> canvas = elem.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(NO_DARKEN_LAYER_NAME);
    if (state._isSelectable) {
        elem.GetOrAddComponent<Raycaster>();
    }
}

void Screen_DarkenOverlay::UnignoreUIElement(SceneObject& elem) {
    const auto record = Lasting<IgnoredElementStates>().extract(elem.InstanceId());
    const IgnoredElementState state = record ? record.mapped() : IgnoredElementState();
    // At once, so that lifting it again in this frame does not take a doomed canvas for the element's own.
    if (state._isSelectable && !state._hasRaycaster) {
        DestroyNow(elem.GetComponent<Raycaster>());
    }
    const Ref<Canvas> canvas = elem.GetComponent<Canvas>();
    if (canvas && state._hasCanvas) {
        canvas->SetOverrideSorting(state._canvasOverrideSorting);
        canvas->SetSortingLayer(state._canvasSortingLayerName);
    } else {
        DestroyNow(canvas);
    }
}

void Screen_DarkenOverlay::BeginAutoTweenIn() {
    _tweenState = ScreenTweenType::TweenIn;
    SetAlpha(0);
    // A zero step leaves the alpha alone, unless `_fadeTime` is not positive: then the alpha jumps
    // to the target and the tween ends here.
    UpdateAlpha(0);
}

// Fades from the present alpha at the usual speed, so interrupting a half-done fade-in takes about
// half of `_fadeTime`.
void Screen_DarkenOverlay::BeginAutoTweenOut() {
    _tweenState = ScreenTweenType::TweenOut;
    UpdateAlpha(0);
}

void Screen_DarkenOverlay::ForceEndTween() {
    UpdateAlpha(LONGER_THAN_ANY_FADE);
}

void Screen_DarkenOverlay::OnCreate() {
    ScreenBase::OnCreate();
    // Must be read before the first fade, which overwrites the image's alpha.
    _darkAlpha = _darkenImage->Alpha();
}

void Screen_DarkenOverlay::OnRegisterScreen() {
    ScreenBase::OnRegisterScreen();
    if (!_instance) {
        _instance = this;
    }
    _darkenRequests.emplace(this, BooleanStateRequests::ERequestField::SOURCE);
}

void Screen_DarkenOverlay::OnFrame() {
    ScreenBase::OnFrame();
    UpdateAlpha(Time::UnscaledDelta());
}

void Screen_DarkenOverlay::UpdateAlpha(float seconds) {
    if (_tweenState == ScreenTweenType::Idle) {
        return;
    }
    const float target = _pIsTweeningIn() ? _darkAlpha : 0;
    // The speed is that of a full fade: with a dark alpha of 0.8 and a `_fadeTime` of 0.5, a frame
    // of 0.1 seconds moves the alpha by 0.16.
    SetAlpha(_fadeTime > 0 ? Math::MoveTowards(_darkenImage->Alpha(), target, _darkAlpha / _fadeTime * seconds)
                           : target);
}

void Screen_DarkenOverlay::SetAlpha(float alpha) {
    _darkenImage->SetAlpha(alpha);
    // Reaching the end value makes the tween idle, so later frames no longer touch the image.
    if ((_pIsTweeningIn() && alpha >= _darkAlpha) || (_pIsTweeningOut() && alpha <= 0)) {
        _tweenState = ScreenTweenType::Idle;
    }
}
