#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class ClipPlayer;
class Label;
class ParticleSystem;
} // namespace engine

/// The pop-up that celebrates the active heroine's unlock or new rank: first the words, then she strikes her pose,
/// her score bonus counts up, and a button appears.
class Screen_ClaimReward : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_ClaimReward, ScreenSafeScreenBase)

public:
    static Ref<Screen_ClaimReward> _pInstance() { return _instance; }

    /// As in "+30% Score", with the sign where the language has it.
    static std::string GetScoreBonusLine(int percent);
    void OnNewScreensRegistered() override;

    /// She was unlocked before, so this is a rank-up. Set before showing.
    bool _isUnlocked = false;

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

    void ShowTexts();
    Routine RevealKyrel();
    Routine CountBonus(int fromPercent, int toPercent);
    Routine RevealButton();

    static inline Ref<Screen_ClaimReward> _instance;

    Ref<Label> _kyrelNameText;
    Ref<Label> _kyrelRankText;
    Ref<Label> _kyrelOldRankText;
    Ref<Label> _rankBonusText;
    Ref<Label> _titleText;
    Ref<ClipPlayer> _animation;
    Ref<ParticleSystem> _ribbonParticles;
    Ref<ParticleSystem> _character1Particles;
    Ref<ParticleSystem> _character2Particles;
    Ref<ParticleSystem> _tickerParticles;
};
