#include "services/development/ProjectDummySocialPlatform.h"

#include "engine/core/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/render/Display.h"
#include "foundation/storage/PlayerPrefsUtils.h"
#include "meta/missions/MetaMissionManager.h"

namespace {

constexpr int RIVAL_NAME_COUNT = 0x10000;

// The text is the caller's own field, taken by reference: clearing it is what closes the panel,
// since an empty text is not drawn on the next pass.
void DrawUntilPressed(std::string& text) {
    if (!text.empty() && Gui::LayoutButton(text)) {
        text.clear();
    }
}

} // namespace

ENGINE_DESCRIBE(ProjectDummySocialPlatform, type) {
    type.Field("_userName", &ProjectDummySocialPlatform::_userName)
        .Field("_userId", &ProjectDummySocialPlatform::_userId)
        .Field("_isUnderAge", &ProjectDummySocialPlatform::_isUnderAge)
        .Field("_isAuthenticated", &ProjectDummySocialPlatform::_isAuthenticated)
        .Field("_notificationRectNorm", &ProjectDummySocialPlatform::_notificationRectNorm)
        .Field("_notificationShowForSecs", &ProjectDummySocialPlatform::_notificationShowForSecs);
}

void ProjectDummySocialPlatform::OnCreate() {
    // A second component destroys itself and leaves _instance pointing at the first.
    if (_instance) {
        Log::Error("[ProjectDummySocialPlatform] Instance already exists");
        Destroy(this);
        return;
    }
    _instance = this;
}

void ProjectDummySocialPlatform::OnFrame() {
    if (_notifications.empty()) {
        return;
    }
    _notificationTimer -= Time::Delta();
    if (_notificationTimer <= 0) {
        _notifications.pop_front();
        // The next in the queue gets the full time, whatever the last frame overran.
        _notificationTimer = _notificationShowForSecs;
    }
}

void ProjectDummySocialPlatform::OnGui() {
    if (!_notifications.empty()) {
        const Vector2 screen = Display::Size();
        // Fractions become pixels here: on a 1000 by 2000 screen the default rectangle starts at x
        // 300 and is 400 wide and 200 high.
        const Rect& share = _notificationRectNorm;
        Gui::Button({share.x * screen.x, share.y * screen.y, share.width * screen.x, share.height * screen.y},
                    _notifications.front());
    }
    DrawUntilPressed(_achievementsText);
    DrawUntilPressed(_leaderboardText);
}

std::int64_t ProjectDummySocialPlatform::_pUserScore() const {
    return PlayerPrefsUtils::GetLong(SAVE_KEY_USER_SCORE);
}

void ProjectDummySocialPlatform::_pUserScore(std::int64_t score) {
    PlayerPrefsUtils::SetLong(SAVE_KEY_USER_SCORE, score);
}

void ProjectDummySocialPlatform::AddNotification(const std::string& text) {
    // Starts the clock just for a text that goes on screen at once; otherwise a new arrival would
    // prolong the one being shown.
    if (_notifications.empty()) {
        _notificationTimer = _notificationShowForSecs;
    }
    _notifications.push_back(text);
}

std::string ProjectDummySocialPlatform::GetAchievementsProgressReport() const {
    if (MetaMissionManager::_pAchievementMissions().empty()) {
        return "No achievement data";
    }
    std::string report = "Achievements:\n";
    for (const Ref<MetaMission>& mission : MetaMissionManager::_pAchievementMissions()) {
        report += fmt::format("{}: {}%\n", EnumName(mission->_pAchievementId()),
                              Strings::Fixed(mission->_pProgressPercent()));
    }
    return report;
}

std::string ProjectDummySocialPlatform::GetLeaderboardText() const {
    const int userRow = Random::Range(0, LEADERBOARD_SIZE);
    std::string text = "Leaderboard:\n";
    for (int row = 0; row < LEADERBOARD_SIZE; ++row) {
        const std::string name = row == userRow ? _userName : fmt::format("{:X}", Random::Range(0, RIVAL_NAME_COUNT));
        // Rows above the player's score more and rows below less, in steps of 1000. With 5000
        // points in row 3, row 0 has 8000 and row 9 would have -1000, which the next line raises
        // to 0.
        const std::int64_t score = _pUserScore() + (userRow - row) * LEADERBOARD_STEP;
        text += fmt::format("{0}: {1}\n", name, std::max<std::int64_t>(score, 0));
    }
    return text;
}

void ProjectDummySocialPlatform::DebugLogAchievementsProgress() const {
    Log::Info(_achievementsText.empty() ? GetAchievementsProgressReport() : _achievementsText);
}

void ProjectDummySocialPlatform::DebugLogLeaderboard() const {
    // Prefers the text on screen, because a new one would draw other names and another row for the
    // player.
    Log::Info(_leaderboardText.empty() ? GetLeaderboardText() : _leaderboardText);
}
