/*
 * Walks through the built-in debug pages by pressing buttons by their text, then reads back page
 * names, info texts and labels. The fixture opens the main page over a small scene, an object with
 * a child that carries Inspected, and Press follows a path of labels from the current page. Tests
 * also change or destroy the scene between presses to see how a page that is already open copes.
 */
#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "support/TestKit.h"

namespace {

using Manager = BraskoDebugMenuManager;
using Texts = std::vector<std::string>;

class Inspected : public Component {
    ENGINE_TYPE(Inspected, Component)

public:
    std::vector<int> items = {4, 5, 6};
    Ref<Transform> other;
};

ENGINE_DESCRIBE(Inspected, type) {
    type.Field("items", &Inspected::items).Field("other", &Inspected::other);
}

BraskoDebugMenu& Page() {
    return *Manager::_pInstance()->_pCurrentMenu();
}

Texts Buttons() {
    Texts texts;
    for (const auto& button : Page()._pButtons()) {
        texts.push_back(button->_pText());
    }
    return texts;
}

void Press(const Texts& texts) {
    for (const std::string& text : texts) {
        // The copy keeps the iterator valid while the press rebuilds the page. Buttons are fetched
        // anew for each text, as the last press may have led to another page.
        const auto buttons = Page()._pButtons();
        const auto button = std::ranges::find(buttons, text, &BraskoDebugMenuButton::_pText);
        ASSERT_NE(button, buttons.end()) << text;
        (*button)->Press();
        RunFrames();
    }
}

class DebugPages : public testing::Test {
protected:
    void SetUp() override { Manager::_pInstance()->OnShow(); }

    // Declared before _inspected, whose initialiser uses it as the parent.
    Ref<SceneObject> _root = SceneObject::Create("alpha");
    Ref<Inspected> _inspected = SceneObject::Create("Child", _root)->AddComponent<Inspected>();
};

TEST_F(DebugPages, InfoPagesShowTheirFacts) {
    Press({"BUILD INFO"});
    EXPECT_NE(Page()._pInfoText().find("SplitApk: False\n\r"), std::string::npos);
    Press({"...", "SYSTEM INFO", "DEVICE ANALYSER"});
    EXPECT_EQ(std::ranges::count(Page()._pInfoText(), '\n'), 3);
    // "Low" is pressed after the refresh, so the text still says High until the next one.
    Press({"...", "QUALITY", "High", "Refresh Info", "Low"});
    EXPECT_EQ(Page()._pInfoText(), "Level:\tHigh");
    Press({"Refresh Info"});
    EXPECT_EQ(Page()._pInfoText(), "Level:\tLow");
}

TEST_F(DebugPages, HierarchyWalksAndSwitchesObjects) {
    Press({"SCENE HIERARCHY"});
    EXPECT_EQ(Buttons().at(1), "alpha") << "ahead of names that start with a capital";
    Press({"alpha", "Child", "[ON]"});
    EXPECT_EQ(Page()._pName(), "SCENE HIERARCHY: /alpha/Child");
    EXPECT_EQ(Buttons(), (Texts{"...", "[OFF]", "^", "# Transform", "# Inspected"}));
    EXPECT_FALSE(_inspected->Owner().IsActiveSelf());

    DestroyNow(_root);
    // The buttons of the destroyed child still take presses, and with its parent gone "^" leads to
    // the top page.
    Press({"[OFF]", "# Inspected", "^"});
    EXPECT_EQ(Page()._pName(), "SCENE HIERARCHY");
}

TEST_F(DebugPages, InspectorWalksIntoListsAndOutlivesItsTarget) {
    Press({"SCENE HIERARCHY", "alpha", "Child", "# Inspected"});
    EXPECT_EQ(Page()._pName(), "/alpha/Child/Inspected (Inspected)");
    _inspected->items[1] = 7;
    Press({"items", "Element 1"});
    EXPECT_EQ(Page()._pName(), "/alpha/Child/Inspected.items[1] (int)");
    EXPECT_EQ(Page()._pInfoText(), "7");
    EXPECT_EQ(Buttons(), (Texts{"...", "Refresh Info", "<--"}));
    Press({"<--", "<--", "other"});
    EXPECT_EQ(Page()._pInfoText(), "null");

    Press({"<--"});
    DestroyNow(_root);
    // The open page still offers "items", but stepping back to the destroyed component finds no
    // value and no fields to list.
    Press({"items", "<--"});
    EXPECT_EQ(Page()._pInfoText(), "null");
    EXPECT_EQ(Buttons(), (Texts{"...", "Refresh Info"}));
}

} // namespace
