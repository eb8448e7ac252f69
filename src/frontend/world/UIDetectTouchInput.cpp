/*
 * Follows the first touch from its start to its end and turns a long enough sideways move into one
 * carousel step; a touch counts while it is on the right half, so a swipe has to begin and end
 * there.
 */
#include "frontend/world/UIDetectTouchInput.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "frontend/headquarters/Screen_Main.h"

namespace {

constexpr float SWIPE_PIXELS = 100;

} // namespace

ENGINE_DESCRIBE(UIDetectTouchInput, type) {}

void UIDetectTouchInput::OnFrame() {
    const Ref<Screen_Main> headquarters = Screen_Main::_pInstance();
    if (Input::TouchCount() == 0 || !headquarters || !headquarters->_pIsUncovered()) {
        _startPos.reset();
        return;
    }
    const Touch& touch = Input::Touches().front();
    if (touch.position.x <= static_cast<float>(Display::Width() / 2)) {
        return;
    }
    if (touch.phase == eTouchPhase::BEGAN) {
        _startPos = touch.position;
    } else if (touch.phase == eTouchPhase::ENDED && _startPos) {
        const float swipe = touch.position.x - _startPos->x;
        _startPos.reset();
        // Swiping left brings the next heroine: from x = 900 to 780 is -120, which passes the
        // limit and gives 1. Exactly 100 pixels is not enough.
        if (std::abs(swipe) > SWIPE_PIXELS) {
            headquarters->NextKyrel_OnClick(swipe < 0 ? 1 : -1);
        }
    }
}
