/*
 * Keeps the schedule, the launching notification and the id counter in one Lasting Service that
 * the static methods share; nothing here hands a notification to the system.
 */
#include "engine/device/Notifications.h"

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct Service {
    int lastId = 0;
    std::vector<Notification> scheduled;
    std::optional<Notification> launching;
};

} // namespace

int Notifications::NewId() {
    return ++Lasting<Service>().lastId;
}

void Notifications::Schedule(Notification notification) {
    std::vector<Notification>& scheduled = Lasting<Service>().scheduled;
    // Erasing first keeps ids unique: scheduling id 3 again drops the old entry and puts the new
    // one last.
    std::erase_if(scheduled, [&](const Notification& earlier) { return earlier.id == notification.id; });
    scheduled.push_back(std::move(notification));
}

void Notifications::CancelAll() {
    Lasting<Service>().scheduled.clear();
}

const std::vector<Notification>& Notifications::Scheduled() {
    return Lasting<Service>().scheduled;
}

const std::optional<Notification>& Notifications::Launching() {
    return Lasting<Service>().launching;
}

void Notifications::SetLaunching(std::optional<Notification> notification) {
    Lasting<Service>().launching = std::move(notification);
}

} // namespace engine
