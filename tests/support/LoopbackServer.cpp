/*
 * Runs an HTTP server on its own thread and steps the game while a test waits for a reply. The
 * constructor adds the routes, binds and then waits until the server listens, so Url can be used
 * at once.
 */
#include "support/LoopbackServer.h"

#include "engine/app/FrameLoop.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

constexpr const char* HOST = "127.0.0.1";

} // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
    setenv("no_proxy", HOST, 1);
    addRoutes(_server);
    _server.set_keep_alive_max_count(1); // An idle connection would hold up the server's end.
    _port = _server.bind_to_any_port(HOST);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // Skipped when binding gave no port, as the server would then never run.
    while (_port > 0 && !_server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Ends listen_after_bind, without which the join would wait forever.
    _server.stop();
    _thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", HOST, _port, path);
}

bool RunUntilAnswered(const std::function<bool()>& condition) {
    constexpr std::chrono::duration<double> FRAME(0.001);
    constexpr int MOST_FRAMES = 10'000;
    for (int frame = 0; frame < MOST_FRAMES && !condition(); ++frame) {
        std::this_thread::sleep_for(FRAME);
        engine::FrameLoop::RunFrame(FRAME.count());
    }
    return condition();
}
