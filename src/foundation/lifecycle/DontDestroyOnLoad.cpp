/*
 * Makes its request to the owner once, at creation.
 */
#include "foundation/lifecycle/DontDestroyOnLoad.h"

ENGINE_DESCRIBE(DontDestroyOnLoad, type) {}

void DontDestroyOnLoad::OnCreate() {
    Owner().KeepAcrossScenes();
}
