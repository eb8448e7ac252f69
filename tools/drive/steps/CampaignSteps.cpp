/*
 * Adds the steps that play the campaign through Campaign, and the fact "mission" that names the
 * active mission. A mission counts as over once that name changes, which is also how PlayMissions
 * knows when to print its line.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "drive/autoplay/Campaign.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/missions/MetaMissionManager.h"

namespace drive {
namespace {

constexpr double LONGEST_MISSION = 3600;

// Gives an empty string when no mission is active. The default argument lets PlayMissions ask
// without a step.
std::string ActiveMission(const Step& = {}) {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    return mission ? mission->Name() : "";
}

// Counts how many of the nine features listed here are unlocked, so the result runs from 0 to 9.
int OpenFeatures() {
    using enum MetaFeatureManager::EFeatureType;
    const auto features = {SHOP,           ARMOURY,           UPGRADES,
                           DAILY_MISSIONS, ACTION_PHASE_SHOP, LICENSE_REVOLVER,
                           LICENSE_SMG,    LICENSE_RIFLE,     LICENSE_SPECIAL};
    return static_cast<int>(std::ranges::count_if(features, MetaFeatureManager::IsFeatureUnlocked));
}

/// Plays that many missions, and prints what each took.
void PlayMissions(Driver& driver, const Step& step) {
    Campaign campaign(driver);
    campaign.StartRun();
    for (int played = 0; played < step.Number(0); ++played) {
        // Both values are taken before playing, as the loop needs the old name to notice the
        // change, and the run count is a difference: 7 runs before and 10 after print as 3.
        const std::string mission = ActiveMission();
        const int runsBefore = campaign.Runs();
        campaign.PlayUntil([&] { return ActiveMission() != mission; }, LONGEST_MISSION);
        // The minutes are the clock's reading at the end of the mission, not the mission's own
        // length.
        fmt::print("{:5.1f} min  {:2} runs  {} features  {}\n", Time::UnscaledNow() / 60, campaign.Runs() - runsBefore,
                   OpenFeatures(), mission);
    }
}

/// Plays for that many seconds, or to the end of the run that is under way by then.
void PlayOn(Driver& driver, const Step& step) {
    driver.RunFrame();
    const double end = Time::UnscaledNow() + step.Number(0);
    Campaign(driver).PlayUntil([end] { return Time::UnscaledNow() >= end; }, LONGEST_MISSION);
}

void StartRun(Driver& driver, const Step&) {
    Campaign(driver).StartRun();
}

const bool HAS_STEPS = Steps::Add({{"campaign", PlayMissions}, {"play-on", PlayOn}, {"next-run", StartRun}});
const bool HAS_FACTS = Facts::Add({{"mission", [](const Step&) { return ActiveMission(); }}});

} // namespace
} // namespace drive
