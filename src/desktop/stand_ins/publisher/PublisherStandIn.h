#pragma once

#include <string>

/// Stands in for the publisher's native SDK, behind the Java bridge. It uses no network: its ads are cards of our own,
/// and consent, achievements and the score stay in a file in the player's folder. Like the SDK, it answers only by
/// messages, which arrive in a later frame.
class PublisherStandIn {
public:
    /// For tests to change. To be offline, set the engine's `Reachability`.
    struct Options {
        float adSeconds = 5;
        /// The least real time from the set-up or the last full-screen ad to an interstitial.
        float interstitialIntervalSeconds = 300;
        bool isRewardVideoLoaded = true;
        bool refusesToShow = false;
        /// Without an answer, a decision point runs into its time-out.
        bool answersDecisionPoints = true;
    };

    static void Install();
    static Options& GetOptions();
    /// Queues one of the SDK's messages to the game.
    static void Send(const std::string& method, const std::string& text = {});
};
