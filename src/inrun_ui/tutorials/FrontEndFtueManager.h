#pragma once

#include "engine/Engine.h"
#include "foundation/lifecycle/InitialisationJob.h"

/// Holds the stages of the front end's tutorials, and runs one at a time.
class FrontEndFtueManager : public Component, public InitialisationJob {
    ENGINE_TYPE(FrontEndFtueManager, Component)

public:
    /// One tutorial.
    class IFTUEStage {
    public:
        virtual ~IFTUEStage() = default;

        virtual bool _pCanBeginStage() const = 0;
        virtual void BeginStage(Callback<> onStageComplete) = 0;
    };

    static Ref<FrontEndFtueManager> _pInstance() { return _instance; }

    /// False when a stage is running or there is no such stage. It is not begun later either.
    bool BeginNextFTUEStage(int index);

    void OnStartInitialising() override;

private:
    void OnCreate() override;

    bool TryBeginCurrentStage();
    void OnFtueStageComplete() { _hasCurrStageBegun = false; }
    void AddDebugMenu();

    static inline Ref<FrontEndFtueManager> _instance;

    /// In the order of `OnboardingManager::eFTUEState`.
    std::vector<Ref<Component>> _ftueStageScripts;

    std::vector<Ref<IFTUEStage>> _stages;
    /// The stage asked for last, begun or not.
    int _currStageIdx = -1;
    bool _hasCurrStageBegun = false;
};
