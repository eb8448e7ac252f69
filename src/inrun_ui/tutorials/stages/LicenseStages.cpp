/*
 * Runs the one routine that the four license tutorials share, each passing its own state, tab
 * index and message.
 */
#include "inrun_ui/tutorials/stages/LicenseStages.h"

#include "engine/canvas/Image.h"
#include "frontend/armoury/Screen_Armoury.h"
#include "frontend/armoury/UIWeaponCategoryTab.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"

ENGINE_DESCRIBE(LicenseStage, type) {}
ENGINE_DESCRIBE(FTUE_RevolverLicense, type) {}
ENGINE_DESCRIBE(FTUE_SMGLicense, type) {}
ENGINE_DESCRIBE(FTUE_RifleLicense, type) {}
ENGINE_DESCRIBE(FTUE_SpecialLicense, type) {}

// The key is taken by value because DoFTUE returns this routine unfinished: a reference would
// point to a string that is gone by the time Say needs it.
Routine LicenseStage::ShowCategory(eFTUEState tutorial, int categoryTab, std::string messageKey) {
    ShowOverlay();
    co_await HavePressed(ScreenLayer_MainMenu::_pInstance()->_armouryBtnBG);
    co_await Reach(GameStateController::eGameState::ARMOURY, *Screen_Armoury::_pInstance());
    co_await HavePressed(Screen_Armoury::_pInstance()->_weaponCategoryTabs.at(categoryTab));
    co_await Say(messageKey);
    HangUp();
    co_await ReturnToTrophyRoad();
    Finish(tutorial);
}
