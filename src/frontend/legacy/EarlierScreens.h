#pragma once

#include "ui/screens/ScreenBase.h"

namespace engine {
class Image;
class Label;
} // namespace engine

// Screens and parts of an earlier front end. Nothing shows them; they remain so that content which names them loads.

/// The earlier pop-up for a player's level-up.
class ScreenLayer_LevelUpReward_OLD : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_LevelUpReward_OLD, ScreenBase)

public:
    static Ref<ScreenLayer_LevelUpReward_OLD> _pInstance() { return _instance; }

    void _pShowNextReward(bool value) { _showNextReward = value; }
    void SetUpScreenForViewNextReward() {}
    void SetUpScreenForClaim() {}
    void OnClosePressed() {}

private:
    void OnCreate() override;

    static inline Ref<ScreenLayer_LevelUpReward_OLD> _instance;

    bool _showNextReward = false;
};

/// The earlier credits, which led back to the settings.
class Screen_Credits_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_Credits_OLD, ScreenBase)

public:
    static Ref<Screen_Credits_OLD> _pInstance() { return _instance; }

    void OnBackButtonPressed();

private:
    void OnCreate() override;

    static inline Ref<Screen_Credits_OLD> _instance;
};

/// The earlier loading screen: just a spinner.
class Screen_Loading_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_Loading_OLD, ScreenBase)

public:
    static Ref<Screen_Loading_OLD> _pInstance() { return _instance; }

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<Screen_Loading_OLD> _instance;

    Ref<SceneObject> _loadingSpinner;
    float _spinningSpeed = 2;
};

/// The parts of a card in the earlier list of missions.
class MissionCard : public Component {
    ENGINE_TYPE(MissionCard, Component)

    Ref<Image> _rewardIcon;
    Ref<Image> _missionIcon;
    Ref<Image> _locationIcon;
    Ref<SceneObject> _dailyText;
    Ref<Label> _missionLocation;
    Ref<Label> _missionDescription;
};

// The rest have no behaviour at all.

class MissionBGTransitions : public Component {
    ENGINE_TYPE(MissionBGTransitions, Component)
};

class ScreenLayer_DailyRewards_OLD : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_DailyRewards_OLD, ScreenBase)
};

class Screen_CharacterInfo_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_CharacterInfo_OLD, ScreenBase)
};

class Screen_HQ_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_HQ_OLD, ScreenBase)
};

class Screen_HQ_new_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_HQ_new_OLD, ScreenBase)
};

class Screen_MissionComplete_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_MissionComplete_OLD, ScreenBase)
};

class Screen_MissionFailed_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_MissionFailed_OLD, ScreenBase)
};

class Screen_Pause_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_Pause_OLD, ScreenBase)
};

class Screen_QuitRun_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_QuitRun_OLD, ScreenBase)
};

class Screen_Revive_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_Revive_OLD, ScreenBase)
};

class Screen_Roster_OLD : public ScreenBase {
    ENGINE_TYPE(Screen_Roster_OLD, ScreenBase)
};
