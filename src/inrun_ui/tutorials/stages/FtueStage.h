#pragma once

#include "inrun_ui/tutorials/FrontEndFtueManager.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "shell/state/GameStateController.h"

class ScreenBase;

/// The base of the front end's tutorials. Each is one routine, written with the steps given here.
class FtueStage : public Component, public FrontEndFtueManager::IFTUEStage {
    ENGINE_TYPE(FtueStage, Component)

public:
    bool _pCanBeginStage() const override { return true; }
    void BeginStage(Callback<> onStageComplete) override;

protected:
    using eFTUEState = OnboardingManager::eFTUEState;

    virtual Routine DoFTUE() = 0;

    static void ShowOverlay();
    /// Shows a message on the phone, and waits for the player to go on.
    Routine Say(std::string key);
    /// Puts the phone away. From then on the sequencer accepts another stage.
    void HangUp();
    /// A control is a scene object, or any component of one.
    static void Highlight(Ref<Object> control, bool withFlash = true);
    static void CancelHighlight(Ref<Object> control);
    /// Waits for the press that the stage's screens report, or for the back key.
    static Routine WaitForAction();
    /// Highlights a control until it is pressed.
    static Routine HavePressed(Ref<Object> control);
    /// Takes the player to the screen of a tab that the stage had them press, unless they are there: the back key
    /// passes such a step without pressing the tab, and what the stage highlights next lies on that screen.
    static Routine Reach(GameStateController::eGameState state, const ScreenBase& screen);
    /// Leads back to the trophy road, if that has more to give.
    static Routine ReturnToTrophyRoad();
    static void Finish(eFTUEState tutorial);

private:
    Callback<> _onComplete;
    bool _isContinue = false;
};
