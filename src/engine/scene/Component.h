#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace engine {

class Collider;

/// A piece of behaviour or data on a `SceneObject`. The engine calls the `On...` methods that it overrides.
class Component : public Object {
    ENGINE_TYPE(Component, Object)

public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet available in a constructor: set things up in `OnCreate`.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _owner->GetTransform(); }
    const std::string& Name() const override { return _owner->Name(); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    template <class T>
    Ref<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object is switched
    /// off, but not when the component is disabled. On an inactive object it is refused with an error line.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls after some scaled time, even when the object is inactive by then. The name serves to cancel.
    void CallLater(std::string name, float seconds, Callback<> call);
    void CallRepeatedly(std::string name, float firstAfter, float interval, Callback<> call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool HasPendingCall(std::string_view name) const;

protected:
    /// Once, when the object is first active, even if the component is disabled. All fields of the whole scene or
    /// copy are loaded by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which the component is enabled.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Within a pass, lower orders are called first, and equal ones in order of construction.
    virtual int CallOrder() const { return 0; }

private:
    friend class Lifecycle;
    friend class Passes;
    friend class SceneObject;

    // Overridable like the others. They are private because reaching one of these bodies is how the engine learns
    // that a class has no use for the pass, after which it costs that class nothing.
    virtual void OnStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnGui();

    enum class eStage : std::uint8_t { NEW, CREATING, CREATED, DESTROYED };

    SceneObject* _owner = nullptr;
    eStage _stage = eStage::NEW;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _hadFirstFrame = false;
    bool _mayHaveRoutines = false;
    /// One bit for each pass that lists this component.
    std::uint8_t _listedPasses = 0;
};

} // namespace engine
