#pragma once

#include "desktop/stand_ins/publisher/PublisherStandIn.h"
#include "engine/device/JavaBridge.h"
#include "services/publisher/BraskoKestrowFacade.h"
#include "support/TestKit.h"

/// Creates the publisher facade with the device's back-end, on the stand-in, with consent answered.
Ref<BraskoKestrowFacade> MakePublisher();
/// The same, started and with the ad facade.
Ref<BraskoKestrowFacade> StartPublisher();
/// Presses Escape, and lets the messages that follow arrive.
void PressEscape();

/// Records the calls of one Java method while it exists.
class JavaCalls {
public:
    explicit JavaCalls(const std::string& method);
    JavaCalls(const JavaCalls&) = delete;
    ~JavaCalls() { JavaBridge::OnCall.Unsubscribe(_listener); }

    const std::vector<JavaArguments>& All() const { return _calls; }
    /// One argument of each call.
    std::vector<std::string> Texts(std::size_t index = 0) const;

private:
    std::vector<JavaArguments> _calls;
    decltype(JavaBridge::OnCall)::Listener _listener;
};
