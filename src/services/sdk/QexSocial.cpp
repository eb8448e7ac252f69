/*
 * Signs the player in and out and opens the service's views, checking the connection before the
 * SDK is asked. A sign-in or sign-out that the SDK accepts leaves its callback in a static slot,
 * from which the delegate takes it when the result message comes; otherwise the callback runs
 * within the call. Progress and scores go to the implementation without a check.
 */
#include "services/sdk/QexSocial.h"

#include "services/sdk/QexCore.h"
#include "services/sdk/SocialNotConnectedCanvas.h"
#include "services/sdk/impl/IQexImpl.h"

namespace Kestrow::QexPlugins {

/// Receives the results of signing in and out.
class QexSocial::SocialDelegate : public Component {
    ENGINE_TYPE(SocialDelegate, Component)

    void OnSocialSignInSuccess() { _onSignIn.Take()(true); }
    void OnSocialSignInFail() { _onSignIn.Take()(false); }
    void OnSocialSignOut() { _onSignOut.Take()(); }
};

ENGINE_DESCRIBE(QexSocial::SocialDelegate, type) {
    type.Method("OnSocialSignInSuccess", &SocialDelegate::OnSocialSignInSuccess)
        .Method("OnSocialSignInFail", &SocialDelegate::OnSocialSignInFail)
        .Method("OnSocialSignOut", &SocialDelegate::OnSocialSignOut);
}

// The callback may run before this returns: it gets false at once when offline or when the SDK
// refuses. Offline, force only decides whether the notice shows; online it is passed on to the
// SDK.
void QexSocial::SignIn(bool force, Callback<bool> onResult) {
    if (!QexCore::IsConnectedToTheInternet()) {
        if (force) {
            InformNoInternet();
        }
        onResult(false);
    } else if (IQexImpl::Get().SignIn(force)) {
        _onSignIn = std::move(onResult);
    } else {
        onResult(false);
    }
}

// The callback means that there is nothing more to wait for, not that the player is signed out,
// since it also comes offline and on refusal.
void QexSocial::SignOut(Callback<> onDone) {
    if (!QexCore::IsConnectedToTheInternet()) {
        InformNoInternet();
        onDone();
    } else if (IQexImpl::Get().SignOut()) {
        _onSignOut = std::move(onDone);
    } else {
        onDone();
    }
}

bool QexSocial::IsSignedIn() {
    return IQexImpl::Get().IsSignedIn();
}

void QexSocial::ReportProgress(const std::string& achievementId, double progress) {
    IQexImpl::Get().ReportProgress(achievementId, progress);
}

void QexSocial::SetPlayerScore(std::int64_t score, const std::string& leaderboardId) {
    IQexImpl::Get().SetPlayerScore(score, leaderboardId);
}

void QexSocial::ShowLeaderboard(const std::string& leaderboardId) {
    if (CheckCanShowView()) {
        IQexImpl::Get().ShowLeaderboard(leaderboardId);
    }
}

void QexSocial::ShowAchievements() {
    if (CheckCanShowView()) {
        IQexImpl::Get().ShowAchievements();
    }
}

// Being signed in is enough offline, and being online is enough without a sign-in; the notice
// appears only when both are missing.
bool QexSocial::CheckCanShowView() {
    const bool canShow = QexCore::IsConnectedToTheInternet() || IsSignedIn();
    if (!canShow) {
        InformNoInternet();
    }
    return canShow;
}

void QexSocial::InformNoInternet() {
    Log::Info("QexSocial::InformNoInternet:");
    SocialNotConnectedCanvas::Show("SocialNotConnectedCanvas");
}

} // namespace Kestrow::QexPlugins
