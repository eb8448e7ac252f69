#pragma once

#include "engine/Engine.h"

class SoundFacade;

/// Tries the sound facade out: setting one of its flags makes it do that thing once.
class TestSF : public Component {
    ENGINE_TYPE(TestSF, Component)

private:
    void OnFrame() override;
    void TestMusic(SoundFacade& sound);
    void TestEffects(SoundFacade& sound);

    bool crossfade1 = false;
    bool crossfade2 = false;
    bool fadeOut = false;
    bool muteMusic = false;
    bool testSound = false;
    bool testSound2 = false;
    bool testSoundRetriggerPitch = false;
    bool testSoundRetrigger = false;
    bool testGameMute = false;
    bool testLoop = false;
    float gameChannelVolumeDB = 0;
    bool _isLoop = false;
};
