#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"
#include "foundation/lifecycle/EInitializeType.h"
#include "foundation/lifecycle/InitialisationJob.h"

namespace BraskoEngine {

/// A clock that does not trust the device: a web server's date, plus the device time that has passed since it was
/// read. All answers are local time. Without an instance they come from the device's clock.
class InternetTime : public Component, public InitialisationJob {
    ENGINE_TYPE(InternetTime, Component)

public:
    static Ref<InternetTime> _pInstance() { return _instance; }
    static DateTime _pDeviceNow() { return Clock::Now(); }
    static DateTime _pDeviceToday() { return _pDeviceNow().Date(); }
    /// While no server date is known: the device's time with `fallback`, else an error line and the earliest date.
    static DateTime GetNow(bool fallback);
    static DateTime _pInternetNow() { return GetNow(false); }
    static DateTime _pInternetToday() { return _pInternetNow().Date(); }
    /// What the game's daily timers use.
    static DateTime _pFallbackNow() { return GetNow(true); }
    static DateTime _pFallbackToday() { return _pFallbackNow().Date(); }
    static bool _pHasInternetTime();
    /// The web server to ask. There is none until it is set, so that tools and tests stay off the network.
    static void SetServerAddress(std::string address) { _serverAddress = std::move(address); }

    /// The first sync, after which further ones follow by themselves. Completions are called after a failure too.
    void Init(Callback<> onComplete = {});
    void GetInternetTime(Callback<> onComplete = {});
    void RequestServerTimeSync() { _wantServerTimeSync = true; }
    void ScheduleServerTimeSync() { _serverTimeSyncTimer = _serverTimeSyncPeriodSecs; }
    void UpdateServerTimeSync(float seconds);

    void OnStartInitialising() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool isPaused) override;
    Routine Sync(Callback<> onComplete);
    Routine ReadServerDate();
    /// Whether a server date that is this far ahead of the device clock may be used.
    bool IsBelievable(TimeSpan aheadOfDevice);

    static inline Ref<InternetTime> _instance;
    static inline std::string _serverAddress;

    EInitializeType _initType = EInitializeType::AWAKE;
    bool _useDeviceTime = false;
    float _serverTimeSyncPeriodSecs = 600;
    bool _isInitialised = false;
    float _serverTimeSyncTimer = 0;
    bool _wantServerTimeSync = false;
    bool _hasValidCachedTimeData = false;
    /// The device time at which `_cachedServerTime` was valid.
    DateTime _cachedDeviceTime;
    DateTime _cachedServerTime;
    /// How far ahead of the device clock the last server date was, when that was too far to believe at once.
    std::optional<TimeSpan> _unconfirmedLead;
    bool _wasPaused = false;
};

} // namespace BraskoEngine
