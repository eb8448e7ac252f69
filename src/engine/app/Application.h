#pragma once

#include <string>

namespace engine {

/// The state of the running program as a whole: paused, focused, asked to quit, in development.
class Application {
public:
    /// Set when a development scene was opened directly, in place of the boot scene.
    static bool IsEditor() { return _isEditor; }
    static void SetEditor(bool isEditor) { _isEditor = isEditor; }
    /// Always true in the game; a test can clear it.
    static bool IsPlaying() { return _isPlaying; }
    static void SetPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    /// Whether the developer's menu and options are open.
    static bool IsDeveloper() { return _isDeveloper; }
    static void SetDeveloper(bool isDeveloper) { _isDeveloper = isDeveloper; }

    static bool IsPaused() { return _isPaused; }
    /// Tells the components of a change; pausing then saves the store.
    static void SetPaused(bool isPaused);
    /// An open `ModalOverlay` also holds the application paused; it calls this when it opens and closes.
    static void RefreshPause();
    static void SetFocused(bool hasFocus);

    /// Asks the program to end after this frame.
    static void RequestQuit() { _isQuitRequested = true; }
    static bool IsQuitRequested() { return _isQuitRequested; }
    /// Asks the program to end after this frame because it cannot go on, and logs why as an error. The program then
    /// ends with a failure.
    static void QuitForProblem(std::string problem);
    /// Empty unless `QuitForProblem` was called.
    static const std::string& QuitProblem() { return _quitProblem; }
    /// Ends the game in order: pause and quit callbacks, destruction of all objects, the store's last commit.
    static void Shutdown();

private:
    static inline bool _isEditor = false;
    static inline bool _isPlaying = true;
    static inline bool _isDeveloper = false;
    static inline bool _isPaused = false;
    static inline bool _isPauseRequested = false;
    static inline bool _isQuitRequested = false;
    static inline std::string _quitProblem;
};

} // namespace engine
