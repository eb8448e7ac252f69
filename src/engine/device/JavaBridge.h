#pragma once

#include "engine/core/Event.h"
#include "engine/device/JavaObject.h"

namespace engine {

/// The way to a phone's Java classes. On the desktop, stand-ins define the classes behind it.
class JavaBridge {
public:
    // For the game. These throw `JavaError`.

    /// Static methods are called, and static fields read, on the result.
    static JavaObject FindClass(const std::string& name);
    static JavaObject Construct(const std::string& className, const JavaArguments& arguments = {});

    /// Always there; stand-ins may define methods on it.
    static JavaObject CurrentActivity();

    // For the stand-ins.

    /// A new class without members, in place of any of that name.
    static JavaObject DefineClass(const std::string& name);
    /// Queues a message for the described method of that name on every component of the active object of that name.
    /// The method takes the text or nothing. Messages arrive in order at the start of a later frame, and wait while a
    /// `ModalOverlay` is open.
    static void SendMessage(std::string object, std::string method, std::string text = {});

    /// For the frame loop.
    static void DeliverMessages();

    /// Before each call, with the class, the method and the arguments; for tests to record.
    static inline Event<const std::string&, const std::string&, const JavaArguments&> OnCall;
};

} // namespace engine
