/*
 * Shows a card from a template in the modal overlay and tells its opener how it ended. A card
 * given a time counts down each frame and closes itself; without one it waits for Close.
 */
#include "desktop/stand_ins/publisher/StandInCard.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/device/ModalOverlay.h"
#include "engine/input/Input.h"

ENGINE_DESCRIBE(StandInCard, type) {
    type.Field("_tips", &StandInCard::_tips)
        .Field("_countdown", &StandInCard::_countdown)
        .Field("_progress", &StandInCard::_progress)
        .Method("Close", &StandInCard::Close);
}

Ref<StandInCard> StandInCard::Show(const std::string& name, Callback<bool> onClosed) {
    const Ref<StandInCard> original = Resources::Load<StandInCard>("StandIns/" + name);
    const Ref<SceneObject> shown = original ? ModalOverlay::Show(&original->Owner()) : nullptr;
    if (!shown) {
        return nullptr;
    }
    const Ref<StandInCard> card = shown->GetComponent<StandInCard>();
    card->_onClosed = std::move(onClosed);
    return card;
}

void StandInCard::OnCreate() {
    _openTime = Time::PreciseRealNow();
    if (_tips) {
        // The counter is shared by all cards and wraps around: with three tips, the fourth card
        // shows the first tip again.
        _tips->Child(_tipsShown++ % _tips->ChildCount()).SetActive(true);
    }
}

void StandInCard::OnFrame() {
    if (_seconds) {
        // An ad of 5 seconds, 2 seconds in, has 3 left and its bar at 0.4. Rounding up keeps the
        // text at 1 until the time has run out.
        const float remaining = std::max(*_seconds - static_cast<float>(Time::PreciseRealNow() - _openTime), 0.0f);
        _countdown->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
        _progress->SetFillAmount(remaining > 0 ? 1 - remaining / *_seconds : 1);
        if (remaining <= 0) {
            Finish(true);
        }
    }
    if (Input::WentDown(eKey::ESCAPE)) {
        Close();
    }
}

// The opener's callback runs while the overlay is still open.
void StandInCard::Finish(bool isTimeUp) {
    _onClosed.Take()(isTimeUp);
    ModalOverlay::Close();
}
