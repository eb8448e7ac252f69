#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace engine {

/// Logs the exception that is being handled, naming the component whose callback it left.
void LogEscapedException(const Component* source);

/// Runs game code on the engine's behalf: whatever it throws is logged, and the frame goes on. `source` may be null.
template <class Function>
void Guarded(const Component* source, Function&& function) {
    try {
        function();
    } catch (...) {
        LogEscapedException(source);
    }
}

/// Takes components through their lives, from creation to destruction, and delivers their occasional callbacks.
class Lifecycle {
public:
    enum class eTrigger { ENTER, STAY, EXIT };

    /// Brings subtrees in line with their switches and their parents', running the callbacks that this calls for.
    static void Refresh(std::span<const Ref<SceneObject>> objects);
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    static void DestroyLater(Object& target, float delay);
    /// All are disabled before the first is destroyed, and references hold until the last is.
    static void DestroyObjects(std::span<const Ref<SceneObject>> objects);
    static void DestroyComponent(Component& component);
    /// Carries out the destructions that are due, and frees what has been destroyed. Only between callbacks.
    static void FinishFrame();

    /// To every component of an active object, enabled or not.
    static void SendTrigger(SceneObject& object, eTrigger trigger, Collider& other);
    static void SendAppPause(bool isPaused);
    static void SendAppFocus(bool hasFocus);
    static void SendAppQuit();

private:
    static void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected);
    static void CallDestroy(Component& component);
    static void Bury(SceneObject& object);
    static std::vector<Ref<Component>> CreatedActiveComponents();
};

} // namespace engine
