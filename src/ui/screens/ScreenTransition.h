#pragma once

#include "ui/screens/ScreenBase.h"

/// How an exiting screen tells its flow's transition how far it has got.
class IScreenTransitionManager {
public:
    virtual ~IScreenTransitionManager() = default;

    virtual void BeginExitScreenJob() = 0;
    virtual void EndExitScreenJob() = 0;
    virtual void BeginBlockNextScreenJob() = 0;
    virtual void EndBlockNextScreenJob() = 0;
};

/// A flow's change from one screen to the next. In stage OUT the old screen exits; in stage IN the new one shows.
/// Layers that both have stay up throughout.
class ScreenTransition : public IScreenTransitionManager {
public:
    enum class EStage { NULL_, OUT, IN };

    explicit ScreenTransition(ScreenFlow& screenFlow) : _screenFlow(screenFlow) {}

    /// Either screen may be null.
    void Init(ScreenBase* screenOut, ScreenBase* screenIn, Callback<> onComplete);
    /// Only in stage OUT.
    void Modify(ScreenBase* screenIn);
    void Modify(ScreenBase* screenIn, Callback<> onComplete);
    void Modify(Callback<> onComplete) { _onComplete = std::move(onComplete); }
    /// Only in stage IN. The layers that were kept stay up, until the next `Init` decides about them.
    void Cancel();
    void Reset();

    EStage _pCurrentStage() const { return _currStage; }
    Ref<ScreenBase> _pScreenOut() const { return _screenOut; }
    Ref<ScreenBase> _pScreenIn() const { return _screenIn; }
    Ref<ScreenBase> _pCurrentScreen() const;

    void BeginExitScreenJob() override {}
    void EndExitScreenJob() override {}
    void BeginBlockNextScreenJob() override;
    void EndBlockNextScreenJob() override;

private:
    using Layers = std::vector<Ref<ScreenBase>>;

    /// Exits those of the layers that the screen coming in lacks, and keeps the others.
    void KeepOrExit(const Layers& layers);
    void Exit(ScreenBase& screen);
    bool IsKept(const ScreenBase& layer) const;
    bool ExpectStageOut() const;
    void BeginStageIn();
    void EndStageIn();

    ScreenFlow& _screenFlow;
    Ref<ScreenBase> _screenOut;
    Ref<ScreenBase> _screenIn;
    Layers _keepLayers;
    Callback<> _onComplete;
    EStage _currStage = EStage::NULL_;
    int _exitJobs = 0;
    /// Counts the IN stages, so that what is left of a cancelled one can tell that it is over.
    int _stageInNumber = 0;
};
