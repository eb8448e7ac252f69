/*
 * Turns a progress value into a countdown word with its own fade, size and sound state. Nothing
 * advances by itself: each call to SetCountdownProgress works out the whole look afresh.
 */
#include "inrun_ui/hud/legacy/HUDLevelStart_OLD.h"

#include "engine/canvas/Label.h"

#include <array>

namespace {

/// One word of the countdown: the percentage at which it starts, how far it fades, and how much larger it begins.
struct Band {
    float start;
    const char* text;
    float fade;
    float growth;
    HUDLevelStart_OLD::eSoundState sound;
};

using enum HUDLevelStart_OLD::eSoundState;

constexpr float BAND_LENGTH = 10;
// The order matters, because the first band whose start has been reached wins: 85 must meet 80
// before 70 or 60.
constexpr std::array LATEST_FIRST{Band{90, "GO!", 1, 1, GO}, Band{80, "1", 0.25f, 0.75f, ONE},
                                  Band{70, "2", 0.25f, 0.5f, TWO}, Band{60, "3", 0.25f, 0.25f, THREE}};

} // namespace

ENGINE_DESCRIBE(HUDLevelStart_OLD, type) {
    type.Field("_countdownText", &HUDLevelStart_OLD::_countdownText);
}

void HUDLevelStart_OLD::OnCreate() {
    _instance = this;
}

void HUDLevelStart_OLD::Clear() {
    _countdownText->SetEnabled(false);
    SetSoundState(eSoundState::NONE);
}

void HUDLevelStart_OLD::SetCountdownProgress(float progress) {
    const float percent = 100 * progress;
    for (const Band& band : LATEST_FIRST) {
        if (percent >= band.start) {
            // At 85 percent the "1" is halfway through, so its opacity is 0.875 and its scale
            // 1.375.
            const float share = (percent - band.start) / BAND_LENGTH;
            _countdownText->SetEnabled(true);
            _countdownText->SetText(band.text);
            _countdownText->SetColor(Colors::WHITE.WithAlpha(1 - share * band.fade));
            _countdownText->GetTransform().SetLocalScale(Vector3(1 + (1 - share) * band.growth));
            SetSoundState(band.sound);
            return;
        }
    }
    // Below 60 percent no band matches and the text is hidden.
    Clear();
}
