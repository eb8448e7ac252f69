#include "shell/internet/InternetTime.h"

#include "engine/web/WebRequest.h"

namespace BraskoEngine {
namespace {

/// Start-up waits for the first answer, so a silent network must not hold it for long.
constexpr float REQUEST_TIMEOUT_SECONDS = 3;
/// A server date farther than this from the device clock is believed only when a second answer agrees with it.
constexpr TimeSpan FARTHEST_BELIEVED_LEAD(TimeSpan::TICKS_PER_DAY);
/// Two answers agree when they put the server this near the same distance from the device clock.
constexpr TimeSpan AGREEMENT(TimeSpan::TICKS_PER_MINUTE);
/// The second answer is asked for this soon, since meanwhile the device clock is all there is.
constexpr float CONFIRMATION_DELAY_SECONDS = 5;

TimeSpan Magnitude(TimeSpan span) {
    return span < TimeSpan() ? -span : span;
}

} // namespace

ENGINE_DESCRIBE(InternetTime, type) {
    type.Field("_initType", &InternetTime::_initType)
        .Field("_useDeviceTime", &InternetTime::_useDeviceTime)
        .Field("_serverTimeSyncPeriodSecs", &InternetTime::_serverTimeSyncPeriodSecs);
}

DateTime InternetTime::GetNow(bool fallback) {
    if (!_instance || _instance->_useDeviceTime) {
        return _pDeviceNow();
    }
    if (_instance->_hasValidCachedTimeData) {
        return _instance->_cachedServerTime + (_pDeviceNow() - _instance->_cachedDeviceTime);
    }
    if (fallback) {
        return _pDeviceNow();
    }
    Log::Error("[InternetTime] GetNow: No valid time data");
    return {};
}

bool InternetTime::_pHasInternetTime() {
    return _instance && (_instance->_hasValidCachedTimeData || _instance->_useDeviceTime);
}

void InternetTime::Init(Callback<> onComplete) {
    GetInternetTime({this, [this, onComplete = std::move(onComplete)] {
                         _isInitialised = true;
                         onComplete();
                     }});
}

void InternetTime::GetInternetTime(Callback<> onComplete) {
    StartRoutine(Sync(std::move(onComplete)));
}

void InternetTime::UpdateServerTimeSync(float seconds) {
    if (_serverTimeSyncTimer > 0) {
        _serverTimeSyncTimer -= seconds;
        if (_serverTimeSyncTimer <= 0) {
            RequestServerTimeSync();
        }
    }
    if (std::exchange(_wantServerTimeSync, false)) {
        GetInternetTime();
    }
}

void InternetTime::OnStartInitialising() {
    if (_initType != EInitializeType::INIT_FACADE) {
        _initState = InitialisationState::FINISHED;
        return;
    }
    _initState = InitialisationState::INITIALISING;
    Init({this, [this] { _initState = InitialisationState::FINISHED; }});
}

void InternetTime::OnCreate() {
    _instance = this;
    Owner().KeepAcrossScenes();
    if (_initType == EInitializeType::AWAKE) {
        Init();
    }
}

void InternetTime::OnFirstFrame() {
    if (_initType == EInitializeType::START) {
        Init();
    }
}

void InternetTime::OnFrame() {
    if (_isInitialised) {
        UpdateServerTimeSync(Time::UnscaledDelta());
    }
}

void InternetTime::OnAppPause(bool isPaused) {
    if (isPaused) {
        _wasPaused = true;
    } else if (_wasPaused && _isInitialised) {
        RequestServerTimeSync();
    }
}

Routine InternetTime::Sync(Callback<> onComplete) {
    if (!_serverAddress.empty()) {
        co_await ReadServerDate();
    }
    ScheduleServerTimeSync();
    if (_unconfirmedLead) {
        _serverTimeSyncTimer = std::min(_serverTimeSyncTimer, CONFIRMATION_DELAY_SECONDS);
    }
    onComplete();
}

Routine InternetTime::ReadServerDate() {
    const DateTime requestTime = _pDeviceNow();
    const std::shared_ptr<WebRequest> request = WebRequest::Get(_serverAddress, eReceiver::HEADERS);
    request->SetTimeout(REQUEST_TIMEOUT_SECONDS);
    request->Send();
    while (!request->IsDone()) {
        co_await NextFrame();
    }

    if (request->IsNetworkError() || request->IsHttpError()) {
        Log::Warning("InternetTime > GetInternetTime() - Error: " + request->Error());
    } else if (const std::optional<DateTime> date =
                   DateTime::ParseHttpExactly(request->ResponseHeader("date").value_or(""))) {
        // The server is taken to have read its clock halfway through the request.
        const DateTime deviceTime = requestTime + TimeSpan((_pDeviceNow() - requestTime).Ticks() / 2);
        const DateTime serverTime = Clock::ToLocal(*date);
        if (IsBelievable(serverTime - deviceTime)) {
            _cachedDeviceTime = deviceTime;
            _cachedServerTime = serverTime;
            _hasValidCachedTimeData = true;
        }
    }
}

bool InternetTime::IsBelievable(TimeSpan aheadOfDevice) {
    // Far from the device clock, either clock may be the wrong one. A device that is really off gives the same
    // distance again; one wrong answer from a server does not, and would otherwise move every daily timer.
    const std::optional<TimeSpan> earlier = std::exchange(_unconfirmedLead, std::nullopt);
    if (Magnitude(aheadOfDevice) <= FARTHEST_BELIEVED_LEAD ||
        (earlier && Magnitude(aheadOfDevice - *earlier) <= AGREEMENT)) {
        return true;
    }
    Log::Warning("[InternetTime] The server's date is {:.1f} days from the device clock; it waits for a second answer",
                 aheadOfDevice.TotalDays());
    _unconfirmedLead = aheadOfDevice;
    return false;
}

} // namespace BraskoEngine
