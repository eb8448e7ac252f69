/*
 * Fades a dark image in and out and lifts chosen elements above it by giving them a canvas on
 * another sorting layer. The tween calls only set a state; OnFrame then moves the alpha through
 * Fade until the target is reached and the state returns to idle. The lifting is static and
 * independent of the fade: it keeps each element's earlier state in a shared map until the element
 * is put back.
 */
#include "frontend/legacy/ScreenLayer_Darken_OLD.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/pointer/PointerHandlers.h"

#include <map>

namespace {

constexpr float LONGER_THAN_ANY_FADE = 10000;

/// How an element was before it was lifted.
struct IgnoredElementState {
    bool hasCanvas = false;
    bool canvasOverrideSorting = false;
    std::string canvasSortingLayerName;
    bool isSelectable = false;
    // Looked up only for selectable elements; for others it stays false and is not consulted.
    bool hasRaycaster = false;
};

/// By the elements' instance ids.
auto& IgnoredElementStates() {
    static std::map<std::int64_t, IgnoredElementState> states;
    return states;
}

} // namespace

ENGINE_DESCRIBE(ScreenLayer_Darken_OLD, type) {
    type.Field("_darkenImage", &ScreenLayer_Darken_OLD::_darkenImage)
        .Field("_fadeTime", &ScreenLayer_Darken_OLD::_fadeTime);
}

void ScreenLayer_Darken_OLD::OnCreate() {
    ScreenBase::OnCreate();
    // Read before a tween changes it: the image's initial alpha is the full darkness that fades
    // aim for.
    _darkAlpha = _darkenImage->Alpha();
}

void ScreenLayer_Darken_OLD::OnRegisterScreen() {
    // The first screen to register stays the instance; later ones do not replace it.
    if (!_instance) {
        _instance = this;
    }
}

void ScreenLayer_Darken_OLD::OnFrame() {
    ScreenBase::OnFrame();
    // Unscaled time keeps the fade independent of the game's time scale.
    Fade(Time::UnscaledDelta());
}

void ScreenLayer_Darken_OLD::BeginAutoTweenIn() {
    _darkenImage->SetAlpha(0);
    _tweenState = ScreenTweenType::TweenIn;
}

void ScreenLayer_Darken_OLD::ForceEndTween() {
    Fade(LONGER_THAN_ANY_FADE);
}

void ScreenLayer_Darken_OLD::Fade(float seconds) {
    if (_tweenState == ScreenTweenType::Idle) {
        return;
    }
    const float target = _pIsTweeningIn() ? _darkAlpha : 0;
    // The speed covers the full darkness in `_fadeTime`. With a dark alpha of 0.6 and a fade time
    // of 0.3, a frame of 0.1 seconds moves the alpha by 0.2, so three such frames finish the fade.
    // A fade time of zero finishes in one step.
    const float step = _fadeTime > 0 ? _darkAlpha / _fadeTime * seconds : Math::LARGEST;
    _darkenImage->SetAlpha(Math::MoveTowards(_darkenImage->Alpha(), target, step));
    if (_darkenImage->Alpha() == target) {
        _tweenState = ScreenTweenType::Idle;
    }
}

void ScreenLayer_Darken_OLD::IgnoreUIElement(SceneObject& element) {
    // A second call must not overwrite the entry, or the lifted state would be saved as the
    // original. Calls are not counted: one UnignoreUIElement undoes them.
    const auto [entry, isNew] = IgnoredElementStates().try_emplace(element.InstanceId());
    if (!isNew) {
        Log::Warning("[ScreenLayer_Darken] Already ignored");
        return;
    }
    IgnoredElementState& state = entry->second;
    // Has to be asked before GetOrAddComponent, after which there is always a canvas.
    state.hasCanvas = element.GetComponent<Canvas>() != nullptr;
    const Ref<Canvas> canvas = element.GetOrAddComponent<Canvas>();
    state.canvasOverrideSorting = canvas->OverridesSorting();
    state.canvasSortingLayerName = canvas->SortingLayer();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer("NoDarken");

    state.isSelectable = element.GetComponent<IPressHandler>() != nullptr;
    if (state.isSelectable) {
        state.hasRaycaster = element.GetComponent<Raycaster>() != nullptr;
        element.GetOrAddComponent<Raycaster>();
    }
}

void ScreenLayer_Darken_OLD::UnignoreUIElement(SceneObject& element) {
    // Taking the entry out of the map lets the element be lifted afresh later. An element that was
    // not lifted is left alone.
    const auto entry = IgnoredElementStates().extract(element.InstanceId());
    if (entry.empty()) {
        return;
    }
    const IgnoredElementState& state = entry.mapped();
    if (state.isSelectable && !state.hasRaycaster) {
        Destroy(element.GetComponent<Raycaster>());
    }
    const Ref<Canvas> canvas = element.GetComponent<Canvas>();
    // A canvas added for the lifting is removed; one that was there before gets its old sorting
    // back.
    if (!state.hasCanvas) {
        Destroy(canvas);
    } else if (canvas) {
        canvas->SetOverrideSorting(state.canvasOverrideSorting);
        canvas->SetSortingLayer(state.canvasSortingLayerName);
    }
}
