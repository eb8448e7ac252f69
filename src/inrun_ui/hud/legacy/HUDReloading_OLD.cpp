/*
 * Finds its label once, on creation, and from then on only switches it on and off, beginning with
 * off.
 */
#include "inrun_ui/hud/legacy/HUDReloading_OLD.h"

#include "engine/canvas/Label.h"

ENGINE_DESCRIBE(HUDReloading_OLD, type) {}

void HUDReloading_OLD::OnCreate() {
    _instance = this;
    _reloadingText = GetComponent<Label>();
    Clear();
}

void HUDReloading_OLD::StartReloading() {
    _reloadingText->SetEnabled(true);
}

void HUDReloading_OLD::Clear() {
    _reloadingText->SetEnabled(false);
}
