/*
 * Subscribes to the click of the button on the same object, which has to be there at creation, and
 * plays a sound group unless something else was heard first.
 */
#include "ui/widgets/effects/ButtonSound.h"

#include "engine/canvas/Button.h"
#include "foundation/GlobalDefines.h"
#include "shell/sound/SoundFacade.h"

ENGINE_DESCRIBE(ButtonSound, type) {
    type.Field("_soundGroup", &ButtonSound::_soundGroup);
}

ButtonSound::ButtonSound() : _soundGroup(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS) {}

void ButtonSound::OnCreate() {
    GetComponent<Button>()->OnClick.Subscribe(this, &ButtonSound::OnClicked);
}

void ButtonSound::OnClicked() {
    // The button's binding has run by now.
    const Ref<SoundFacade> sound = SoundFacade::_pInstance();
    // A one-shot from another handler in this frame takes the place of this one.
    if (sound && !_soundGroup.empty() && !sound->_pHadOneShotThisFrame()) {
        sound->PlayOneShotSFX(_soundGroup);
    }
}
