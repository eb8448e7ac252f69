/*
 * Switches the shadow distance between 7 for menus and 25 for a run; the last call holds.
 */
#include "shell/state/VisualSettings.h"

#include "engine/render/Quality.h"

namespace {

constexpr float MENU_SHADOW_DISTANCE = 7;
constexpr float GAME_SHADOW_DISTANCE = 25;

} // namespace

void VisualSettings::SetMenuMode() {
    engine::Quality::SetShadowDistance(MENU_SHADOW_DISTANCE);
}

void VisualSettings::SetGameMode() {
    engine::Quality::SetShadowDistance(GAME_SHADOW_DISTANCE);
}
