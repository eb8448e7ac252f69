#pragma once

#include "engine/Engine.h"

#include <map>

namespace Kestrow::QexPlugins {

/// Starts the publisher's SDK, and owns the object to which the SDK sends its messages.
class QexCore {
public:
    /// Keeps the game's music paused for as long as any of the SDK's views wants it so.
    class QexSoundMgr {
    public:
        enum class Caller { INTERSTITIAL, REWARDED_ADS, BANNERS };

        void PauseGameMusic(bool pause, Caller caller);

    private:
        std::map<Caller, bool> _pauseRequests;
    };

    /// Keeps the message object across scenes, and runs the wrappers' routines.
    class QexGameObject : public Component {
        ENGINE_TYPE(QexGameObject, Component)

    public:
        Event<bool> OnApplicationFocusEvent;
        Event<bool> OnApplicationPauseEvent;

    private:
        void OnCreate() override { Owner().KeepAcrossScenes(); }
        void OnAppFocus(bool hasFocus) override { OnApplicationFocusEvent.Raise(hasFocus); }
        void OnAppPause(bool isPaused) override { OnApplicationPauseEvent.Raise(isPaused); }
    };

    class CoreDelegate;

    static constexpr const char* GAME_OBJECT_NAME = "QexPluginsGameObject";

    static inline Event<bool> PauseGameMusicEvent;
    static inline Event<> OnNewQexSessionEvent;

    /// Keeps `onClosed` for the message that closes a view which the SDK agreed to show, or runs it at once with
    /// `refused` when the SDK would not show it, so that it comes exactly once. Says whether the view shows.
    template <class... Args>
    static bool HoldUntilClosed(bool isShown, Callback<Args...> onClosed, Callback<Args...>& held, Args... refused) {
        if (!isShown) {
            onClosed(refused...);
            return false;
        }
        held = std::move(onClosed);
        return true;
    }

    /// A second call only warns.
    static void Setup();
    static bool IsConnectedToTheInternet();
    /// Made on first use.
    static QexGameObject& GameObject();
    static QexSoundMgr& SoundMgr() { return Lasting<QexSoundMgr>(); }

private:
    static inline bool _initialized = false;
    static inline Ref<QexGameObject> _gameObject;
};

} // namespace Kestrow::QexPlugins
