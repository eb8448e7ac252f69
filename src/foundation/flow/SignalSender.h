#pragma once

#include "engine/Engine.h"

/// One named message to a scene object. It reaches the described method of that name on each of its components.
struct ReceiverItem {
    ENGINE_STRUCT(ReceiverItem)

    enum class ArgType { None, String };

    void SendSignal(Component& sender) const;
    /// Works on copies, so the item may go away meanwhile.
    Routine SendWithDelay(Component& sender) const;

    Ref<SceneObject> receiver;
    std::string action = "OnSignal";
    /// In scaled seconds.
    float delay = 0;
    /// Whether the argument is the sender. Otherwise `altArgType` decides.
    bool receiveSender = false;
    ArgType altArgType = ArgType::None;
    std::string stringArg;
};

/// The messages that a component sends when something happens, wired up in content.
class SignalSender {
    ENGINE_STRUCT(SignalSender)

public:
    /// Switches the sender's object on, as delayed messages run on it.
    void SendSignals(Component& sender);

    bool onlyOnce = false;
    std::vector<ReceiverItem> receivers;

private:
    bool _hasFired = false;
};
