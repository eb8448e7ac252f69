#pragma once

#include "engine/Engine.h"

#include <deque>

/// An imitation of the game services in the immediate GUI, with made-up rivals around the player's score.
class ProjectDummySocialPlatform : public Component {
    ENGINE_TYPE(ProjectDummySocialPlatform, Component)

public:
    static constexpr const char* SAVE_KEY_USER_SCORE = "PDSPUS";
    static constexpr int LEADERBOARD_SIZE = 10;
    static constexpr int LEADERBOARD_STEP = 1000;

    static Ref<ProjectDummySocialPlatform> _pInstance() { return _instance; }
    std::int64_t _pUserScore() const;
    void _pUserScore(std::int64_t score);

    /// Shown after those that are waiting.
    void AddNotification(const std::string& text);
    std::string GetAchievementsProgressReport() const;
    /// Draws the player's row anew at each call.
    std::string GetLeaderboardText() const;
    void ShowAchievementsProgress() { _achievementsText = GetAchievementsProgressReport(); }
    void ShowLeaderboard() { _leaderboardText = GetLeaderboardText(); }
    void DebugLogAchievementsProgress() const;
    void DebugLogLeaderboard() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnGui() override;

    static inline Ref<ProjectDummySocialPlatform> _instance;

    std::string _userName = "Player";
    std::string _userId;
    bool _isUnderAge = false;
    bool _isAuthenticated = false;
    /// In fractions of the screen.
    Rect _notificationRectNorm{0.3f, 0, 0.4f, 0.1f};
    float _notificationShowForSecs = 3;

    /// The first is on screen.
    std::deque<std::string> _notifications;
    float _notificationTimer = 0;
    std::string _achievementsText;
    std::string _leaderboardText;
};
