#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

/// A web server on 127.0.0.1 for as long as it exists. Its handlers run on threads of their own.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes);
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// The address of a path such as "/time".
    std::string Url(const std::string& path) const;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

/// `RunUntil` for what waits on the network: each frame takes a millisecond of the machine's time, and passes as
/// much for the game. False after ten seconds.
bool RunUntilAnswered(const std::function<bool()>& condition);
