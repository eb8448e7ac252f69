/*
 * Accepts requests for announcements, queues them and starts them in order. ActivateText only adds
 * to the queue; OnFrame advances the texts on the screen with the shared curves and then lets in
 * at most one more. Reset stops both the showing and the waiting ones.
 */
#include "inrun_ui/hud/HUDSlideTextController.h"

#include "inrun_ui/hud/HUDSlidingText.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "run/GameController.h"

#include <algorithm>

namespace {

bool IsMissionInProgress() {
    const Ref<GameController> run = GameController::_pInstance();
    return run && run->_pMissionState() == GameController::eMissionState::IN_PROGRESS;
}

} // namespace

ENGINE_DESCRIBE(HUDSlideTextController, type) {
    type.Field("_slidingTexts", &HUDSlideTextController::_slidingTexts)
        .Field("_moveCurve", &HUDSlideTextController::_moveCurve)
        .Field("_alphaCurve", &HUDSlideTextController::_alphaCurve)
        .Field("_scaleCurve", &HUDSlideTextController::_scaleCurve);
}

void HUDSlideTextController::OnCreate() {
    _instance = this;
    for (const Ref<HUDSlidingText>& text : _slidingTexts) {
        text->Initialise();
    }
}

void HUDSlideTextController::ActivateText(eText text) {
    // NONE has to be turned away before the cast below, as -1 would become a huge index.
    if (text == eText::NONE || ActionPhaseFTUEController::_pIsGameFTUEActive() || !IsMissionInProgress()) {
        return;
    }
    // The list must follow the order of eText; an index beyond its end throws.
    const Ref<HUDSlidingText> sliding = _slidingTexts.at(static_cast<std::size_t>(text));
    if (!sliding->_pActive() && std::ranges::count(_textQueue, sliding) == 0) {
        _textQueue.push_back(sliding);
    }
}

void HUDSlideTextController::Reset() {
    for (const Ref<HUDSlidingText>& text : _slidingTexts) {
        text->Deactivate();
    }
    _textQueue.clear();
}

void HUDSlideTextController::OnFrame() {
    // Stays true when nothing is showing, so a waiting text starts at once. Otherwise every
    // showing text must be past its halfway point, which lets two overlap.
    bool isReady = true;
    for (const Ref<HUDSlidingText>& text : _slidingTexts) {
        if (text->_pActive()) {
            text->Advance(_moveCurve, _alphaCurve, _scaleCurve);
            isReady = isReady && text->_pIsReadyForNext();
        }
    }
    if (isReady && !_textQueue.empty()) {
        const Ref<HUDSlidingText> next = _textQueue.front();
        _textQueue.pop_front();
        // Its progress is back at 0, so it holds up the rest of the queue from the next frame on.
        next->Activate();
        next->Owner().MoveToLastSibling();
    }
}
