#pragma once

#include "foundation/singletons/BraskoMonoSingleton.h"
#include "shell/fidelity/DeviceAnalyser.h"
#include "shell/startup/InitialisationProxy.h"

namespace engine {
class Camera;
}

/// Decides once, as a start-up job, whether the device is too weak for the full picture.
class FidelityFacade : public BraskoMonoSingleton<FidelityFacade>, public InitialisationProxy::ITarget {
    ENGINE_TYPE(FidelityFacade, BraskoMonoSingleton<FidelityFacade>)

public:
    static constexpr int LOW_FIDELITY_THRESHOLD_DEFAULT = 750;
    static constexpr int UNSCORED_DEFAULT = -1;

    /// False until the device has been scored.
    bool _pIsLowFidelity() const;
    const DeviceAnalyser& _pDeviceAnalyser() const { return _deviceAnalyser; }
    /// Shortens the camera's reach in low fidelity. Null is harmless.
    void ApplyCameraSettings(Camera* camera) const;

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

private:
    void SwitchToLowQuality() const;

    int _lowFidelityThreshold = LOW_FIDELITY_THRESHOLD_DEFAULT;
    /// The name of a quality level; empty leaves the quality alone.
    std::string _lowFidelityQuality;
    bool _isApplyFullLoFiQualitySettings = false;
    /// 0 leaves cameras alone.
    float _lowFidelityCameraFarClip = 0;
    bool _isForceLowFidelity = false;
    DeviceAnalyser _deviceAnalyser;
    int _deviceScore = UNSCORED_DEFAULT;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
