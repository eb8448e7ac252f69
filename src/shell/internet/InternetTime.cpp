#include "shell/internet/InternetTime.h"

#include "engine/web/WebRequest.h"

namespace BraskoEngine {
namespace {

/// Start-up waits for the first answer, so a silent network must not hold it for long.
constexpr float REQUEST_TIMEOUT_SECONDS = 3;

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
    onComplete();
}

Routine InternetTime::ReadServerDate() {
    const DateTime requestTime = _pDeviceNow();
    const std::shared_ptr<WebRequest> request = WebRequest::Get(_serverAddress);
    request->SetTimeout(REQUEST_TIMEOUT_SECONDS);
    request->Send();
    while (!request->IsDone()) {
        co_await NextFrame();
    }

    if (request->IsNetworkError() || request->IsHttpError()) {
        Log::Warning("InternetTime > GetInternetTime() - Error: " + request->Error());
    } else if (const std::optional<DateTime> date = DateTime::ParseHttp(request->ResponseHeader("date").value_or(""))) {
        // The server is taken to have read its clock halfway through the request.
        _cachedDeviceTime = requestTime + TimeSpan((_pDeviceNow() - requestTime).Ticks() / 2);
        _cachedServerTime = Clock::ToLocal(*date);
        _hasValidCachedTimeData = true;
    }
}

} // namespace BraskoEngine
