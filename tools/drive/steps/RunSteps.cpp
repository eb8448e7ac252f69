/*
 * Adds the step that lets Autoplayer play a run, and the facts that tell the heroine's state and
 * the distance of the current run.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "drive/autoplay/Autoplayer.h"
#include "run/heroine/Player.h"
#include "run/score/ScoreManager.h"

namespace drive {
namespace {

constexpr float LONGEST_RUN = 300;

void Autoplay(Driver& driver, const Step& step) {
    // A number in the step replaces the limit of 300.
    Autoplayer().Play(driver, step.Number(0, LONGEST_RUN));
}

std::string Heroine(const Step&) {
    const Ref<Player> player = Player::_pInstance();
    if (!player) {
        return "";
    }
    // A dead heroine answers with "DEAD " and the reason in place of her state, so a script can
    // test for either.
    return player->_pIsDead() ? "DEAD " + EnumName(player->_pDeathReason()) : EnumName(player->_pState());
}

std::string Distance(const Step&) {
    return fmt::format("{}", ScoreManager::_pCurrentRun()._pDistance());
}

const bool HAS_STEPS = Steps::Add({{"autoplay", Autoplay}});
const bool HAS_FACTS = Facts::Add({{"heroine", Heroine}, {"distance", Distance}});

} // namespace
} // namespace drive
