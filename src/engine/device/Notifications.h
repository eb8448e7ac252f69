#pragma once

#include "engine/core/DateTime.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A message for the system to show later, while the game is not running.
struct Notification {
    int id = 0;
    TimeSpan delay{};
    std::string title{};
    std::string message{};
    std::string ticker{};
    bool hasSound = false;
    bool hasVibration = false;
    bool hasLight = false;
    bool isExact = false;
    std::string smallIcon{};
    Color smallIconColor = Colors::WHITE;
    std::string largeIcon{};
    /// Comes back when the notification opens the game.
    std::string data{};
};

/// The local-notification service. A desktop wakes no closed game, so the schedule is only recorded.
class Notifications {
public:
    static int NewId();
    /// Replaces one with the same id.
    static void Schedule(Notification notification);
    static void CancelAll();
    static const std::vector<Notification>& Scheduled();

    /// The notification that opened the game: none, unless a test sets one.
    static const std::optional<Notification>& Launching();
    static void SetLaunching(std::optional<Notification> notification);
};

} // namespace engine
