/*
 * Checks how DpadUI moves focus between elements, using simple screens and elements that the tests
 * fill in. A Screen owns its elements, each of them points back to it, and DpadUI reports focus
 * through element callbacks that set a flag. ShowOn makes the two calls that bring a screen in,
 * which already gives an element focus if one can be reached. The tests then vary position, depth
 * and scrolling and look where the focus goes.
 */
#include "devtools/debug_menu/DpadUI.h"
#include "support/TestKit.h"

#include <deque>

namespace {

using BraskoEngine::DpadUI;

constexpr Vector2 RIGHT{1, 0};

struct Element : DpadUI::IElement {
    DpadUI::IScreen* _pScreen() const override { return screen; }
    Rect _pRect() const override { return rect; }
    int _pDepth() const override { return depth; }
    bool _pIsVisible() const override { return true; }
    void RefreshRect() override {}
    void OnGainedFocus() override { hasFocus = true; }
    void OnLostFocus() override { hasFocus = false; }

    DpadUI::IScreen* screen = nullptr;
    Rect rect;
    int depth = 0;
    bool hasFocus = false;
};

struct Screen : DpadUI::IScreen {
    Element& Add(Vector2 corner) {
        Element& element = elements.emplace_back();
        element.screen = this;
        element.rect = {corner.x, corner.y, 10, 10};
        return element;
    }

    void ShowOn(DpadUI& dpad) {
        dpad.OnShowScreen(this);
        dpad.OnShowScreenComplete(*this);
    }

    int _pElementCount() const override { return static_cast<int>(elements.size()); }
    DpadUI::IElement* GetElement(int index) const override { return &elements[index]; }
    DpadUI::IElement* _pInitialFocusElement() const override { return nullptr; }
    int _pDepth() const override { return depth; }
    // Blocks as a whole only while no blocking depth for elements is set, so a screen uses one way
    // of blocking or the other.
    bool _pIsBlocking() const override { return !blockingElementDepth; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return scrolls; }
    std::optional<int> GetBlockingElementDepth() const override { return blockingElementDepth; }
    void OnElementGainedFocus(DpadUI::IElement&) override {}
    void OnElementLostFocus(DpadUI::IElement&) override {}

    // A deque keeps its elements in place as it grows at the end, so references from Add stay
    // valid. It is mutable because the const GetElement hands out changeable elements.
    mutable std::deque<Element> elements;
    int depth = 0;
    bool scrolls = false;
    std::optional<int> blockingElementDepth;
};

TEST(DpadUI, PicksTheBestElementInADirection) {
    // The angles follow from the offset to the start at (100, 100): (210, 229) lies 110 across and
    // 129 along y, which is about 49.5 degrees, while 110 and 285 give about 69.
    const struct {
        const char* rule;
        std::vector<Vector2> others;
        // Index into the screen's elements, where 0 is the start, so 0 means that the focus stays
        // put.
        int winner;
    } cases[] = {
        {"straight beats near", {{115, 115}, {300, 100}}, 2},
        {"near beats far", {{140, 100}, {130, 100}}, 2},
        {"the earlier wins a tie", {{130, 102}, {130, 98}}, 1},
        {"50 degrees is allowed", {{210, 229}}, 1},
        {"70 degrees is not", {{210, 385}}, 0},
        {"an overlap has no distance", {{112, 100}, {105, 100}}, 2},
    };
    for (const auto& each : cases) {
        Screen screen;
        screen.Add({100, 100});
        for (const Vector2& corner : each.others) {
            screen.Add(corner);
        }
        DpadUI dpad("Test");
        screen.ShowOn(dpad);
        dpad.ChangeFocus(RIGHT * 3.0f);
        EXPECT_EQ(dpad._pFocusElement(), &screen.elements[each.winner]) << each.rule;
    }
}

TEST(DpadUI, FocusLeavesWhatIsBlockedAndComesBack) {
    Screen back;
    const Element& behind = back.Add({100, 100});
    Screen front;
    front.depth = 2;
    front.blockingElementDepth = 5;
    front.Add({100, 100}).depth = 4;
    Element& top = front.Add({200, 100});
    top.depth = 5;

    DpadUI dpad("Test");
    back.ShowOn(dpad);
    front.ShowOn(dpad);
    // To the left lie both the front element of depth 4, below the blocking depth of 5, and the
    // one behind; neither may take the focus.
    dpad.ChangeFocus(-RIGHT);
    EXPECT_TRUE(top.hasFocus);
    EXPECT_FALSE(behind.hasFocus);

    dpad.OnExitScreen(front);
    const LogCapture log;
    // Between the two exit calls nothing has focus, so a direction has no starting point.
    dpad.ChangeFocus(RIGHT);
    EXPECT_TRUE(log.Has("[DpadUI:Test] Cannot change focus because no current focus"));
    dpad.OnExitScreenComplete(&front);
    EXPECT_TRUE(behind.hasFocus);
}

TEST(DpadUI, ReachesOffScreenElementsOnlyByScrolling) {
    Screen screen;
    const Element& far = screen.Add({100, 5000});
    DpadUI dpad("Test");
    screen.ShowOn(dpad);
    EXPECT_FALSE(far.hasFocus);
    screen.scrolls = true;
    // Setting the flag moves nothing by itself; this call makes DpadUI look for a focus again.
    dpad.OnScreenLayoutChanged(screen, false);
    EXPECT_TRUE(far.hasFocus);
}

} // namespace
