/*
 * Drives the debug menu with pointer and key events and checks which page and buttons result. The
 * manager is a shared instance: pages are registered with it first, OnShow or a long key press
 * opens the main page, and going back from there closes the menu. ClickSlot links the two sides by
 * turning a button's slot into a screen position and tapping it.
 */
#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/app/Application.h"
#include "engine/canvas/CanvasKit.h"

namespace {

using Manager = BraskoDebugMenuManager;
using Texts = std::vector<std::string>;

Texts ButtonTexts(const BraskoDebugMenu& page) {
    Texts texts;
    for (const auto& button : page._pButtons()) {
        texts.push_back(button->_pText());
    }
    return texts;
}

// Button positions count down from the top, pointer pixels up from the bottom, so y is flipped:
// 200 from the top of a display 1000 high becomes 800.
void ClickSlot(int slot) {
    const Manager& manager = *Manager::_pInstance();
    const Vector2 fromTop = manager._pMenuButtonArea().Min() + manager.GetButtonPosition(slot).Centre();
    const Vector2 pixel(fromTop.x, static_cast<float>(Display::Height()) - fromTop.y);
    RunFrames(2);
    Play(InputEvent::PointerMove(pixel));
    TapAt(pixel);
    RunFrames(2);
}

TEST(DebugMenu, ListsBuiltInPagesFirstAndEachRegisteredPageOnce) {
    const auto page = std::make_shared<BraskoDebugMenu>("MINE");
    Manager::RegisterRootDebugMenu(page);
    Manager::RegisterRootDebugMenu(page);
    Manager::_pInstance()->OnShow();
    EXPECT_EQ(ButtonTexts(*Manager::_pInstance()->_pCurrentMenu()),
              (Texts{"...", "PROFILER [ ]", "SYSTEM INFO", "BUILD INFO", "SCENE HIERARCHY", "SCENE LOADER", "MINE"}));

    // Names are matched with their case, so this removes nothing.
    Manager::UnregisterRootDebugMenu("mine");
    EXPECT_TRUE(Manager::HasRootDebugMenu("MINE"));
    Manager::UnregisterRootDebugMenu("MINE");
    EXPECT_FALSE(Manager::HasRootDebugMenu("MINE"));
}

TEST(DebugMenu, ButtonIdsKeepRising) {
    BraskoDebugMenu page("P");
    page.AddInfoTextFunction([] { return "text"; }, true);
    EXPECT_EQ(page._pButtons().back()->ToString(), "P_Button_1 [BraskoDebugMenuButton]");
    page.RemoveAllButtons();
    EXPECT_EQ(ButtonTexts(page), Texts{"..."});
    // The info button was number 1, and the rebuilt "..." takes 2 instead of starting over.
    EXPECT_EQ(page._pButtons().front()->_pButtonId(), "P_Button_2");
}

TEST(DebugMenu, OpensOnlyForADeveloperWhoHoldsTheKey) {
    const Ref<Manager> manager = Manager::_pInstance();
    Play(InputEvent::KeyDown(eKey::F12));
    RunSeconds(4);
    EXPECT_FALSE(manager->_pCurrentMenu());

    Application::SetDeveloper(true);
    // The four seconds held before count for nothing: the hold is timed afresh once the developer
    // flag is set.
    RunSeconds(2.9);
    EXPECT_FALSE(manager->_pCurrentMenu());
    RunSeconds(7);
    ASSERT_TRUE(manager->_pCurrentMenu());
    Manager::NavigateBack();
    EXPECT_FALSE(manager->_pCurrentMenu()) << "holding on must not open it twice";
}

TEST(DebugMenu, ClicksNavigateAndMayRebuildTheirOwnPage) {
    int presses = 0;
    const auto page = std::make_shared<BraskoDebugMenu>("MINE");
    page->AddButton([&] { return std::to_string(presses); }, [&] { ++presses; });
    // Runs inside the very button it removes, so a press must survive the loss of its own button.
    // Capturing the pointer by value would make the page own itself through that button.
    page->AddButton("Clear", [&] { page->RemoveAllButtons(); });
    Manager::RegisterRootDebugMenu(page);
    Manager::_pInstance()->OnShow();
    const Manager::Page main = Manager::_pInstance()->_pCurrentMenu();

    ClickSlot(6);
    EXPECT_EQ(page->_pDepth(), 1);
    EXPECT_TRUE(main->_pIsShowing());
    ClickSlot(1);
    EXPECT_EQ(ButtonTexts(*page), (Texts{"...", "1", "Clear"}));
    ClickSlot(2);
    EXPECT_EQ(ButtonTexts(*page), Texts{"..."});
    ClickSlot(0);
    EXPECT_FALSE(page->_pIsShowing());
    ClickSlot(0);
    EXPECT_FALSE(Manager::_pInstance()->_pCurrentMenu());
}

} // namespace
