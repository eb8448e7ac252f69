/*
 * Tests calls and messages between the game and its Java side, and the modal overlay that suspends
 * the game. A witness component gathers messages, clicks, pauses and Escape presses in one string,
 * so a single comparison shows both what arrived and in which order. Messages find their receiver
 * by object and method name and wait for a later frame. The overlay tests run one frame before
 * showing the card, and the frame counts they expect rest on that.
 */
#include "engine/device/JavaBridge.h"

#include "engine/app/Application.h"
#include "engine/device/ModalOverlay.h"
#include "engine/input/Input.h"
#include "support/TestKit.h"

namespace {

/// Stands for the game: notes what reaches it.
class BridgeWitness : public Component {
    ENGINE_TYPE(BridgeWitness, Component)

public:
    std::string seen;
    // Counts the frames the game itself gets, so it stands still while a card is up.
    int frames = 0;

private:
    void OnText(const std::string& text) { seen += text + " "; }
    // Sends from inside a delivery, to show that such a message waits for the next frame.
    void OnEcho() { JavaBridge::SendMessage("BridgeWitness", "OnText", "echo"); }
    void OnClick() { seen += "click "; }
    void OnAppPause(bool isPaused) override { seen += isPaused ? "pause " : "resume "; }

    void OnFrame() override {
        ++frames;
        // Notes the release as well as the press, so a closing key that leaks through by either
        // half is seen.
        if (Input::WentDown(eKey::ESCAPE) || Input::WentUp(eKey::ESCAPE)) {
            seen += "escape ";
        }
    }
};

ENGINE_DESCRIBE(BridgeWitness, type) {
    type.Method("OnText", &BridgeWitness::OnText)
        .Method("OnEcho", &BridgeWitness::OnEcho)
        .Method("OnClick", &BridgeWitness::OnClick);
}

/// A card that closes by Escape or by its button.
class ClosingCard : public Component {
    ENGINE_TYPE(ClosingCard, Component)

    void Close() {
        // Sent before the overlay closes, yet the tests find it noted after the resume, because
        // messages wait for a frame.
        JavaBridge::SendMessage("BridgeWitness", "OnText", "closed");
        ModalOverlay::Close();
    }

    void OnFrame() override {
        if (Input::WentDown(eKey::ESCAPE)) {
            Close();
        }
    }
};

ENGINE_DESCRIBE(ClosingCard, type) {
    type.Method("Close", &ClosingCard::Close);
}

/// The whole screen is its button.
Ref<BridgeWitness> MakeWitness() {
    const Ref<SceneObject> object = MakeObject(R"({"name": "BridgeWitness", "rect": {}, "components": {
        "Canvas": {}, "Raycaster": {}, "Image": {}, "BridgeWitness": {},
        "Button": {"onClick": "/BridgeWitness.OnClick"}}})");
    return object->GetComponent<BridgeWitness>();
}

void ShowCard() {
    AddContent("templates/Test/Card.json", R"({"rect": {"anchor": "centre", "size": [400, 400]}, "components": {
        "ClosingCard": {}, "Image": {}, "Button": {"onClick": "/ClosingCard.Close"}}})");
    JavaBridge::SendMessage("BridgeWitness", "OnText", "shown");
    // A failure here leaves this helper alone; the calling test runs on.
    ASSERT_TRUE(ModalOverlay::Show(Resources::Load<SceneObject>("Test/Card")));
}

void Click(Vector2 pixel) {
    Input::Push(InputEvent::PointerDown(pixel));
    Input::Push(InputEvent::PointerUp(pixel));
    RunFrames(4);
}

} // namespace

TEST(JavaBridge, ChecksNamesAndTypes) {
    JavaBridge::DefineClass("test.Greeter").Define(JavaObject::CONSTRUCTOR, [](const std::string& greeting) {
        // The greeting is copied into the method, since the constructor's argument is gone by the
        // time greet is called.
        return JavaObject("test.Greeter").Define("greet", [greeting](std::optional<std::string> name, int times) {
            return fmt::format("{} {} {}", greeting, name.value_or("nobody"), times);
        });
    });
    const JavaObject greeter = JavaBridge::Construct("test.Greeter", {"Hello"});
    EXPECT_EQ(greeter.Call("greet", {std::nullopt, 2}).As<std::string>(), "Hello nobody 2");
    // An empty string is not null: it leaves two spaces instead of turning into nobody.
    EXPECT_EQ(greeter.Call("greet", {"", 2}).As<std::string>(), "Hello  2");

    // 2.0 is not taken for an int; the argument types must match.
    EXPECT_THROW(greeter.Call("greet", {"Ann", 2.0}), JavaError);
    EXPECT_THROW(greeter.Call("greet", {"Ann"}), JavaError);
    EXPECT_THROW(greeter.GetField("age"), JavaError);
    EXPECT_THROW(JavaObject().Call("greet"), JavaError);
    EXPECT_THROW(JavaBridge::FindClass("test.Missing"), JavaError);
}

TEST(JavaBridge, DeliversMessagesInOrderOnALaterFrame) {
    const LogCapture log;
    const Ref<BridgeWitness> witness = SceneObject::Create("BridgeWitness")->AddComponent<BridgeWitness>();
    Time::SetScale(0);
    JavaBridge::SendMessage("BridgeWitness", "OnEcho");
    JavaBridge::SendMessage("BridgeWitness", "OnText", "a");
    JavaBridge::SendMessage("Nobody", "OnText", "lost");
    JavaBridge::SendMessage("BridgeWitness", "OnText", "b");
    EXPECT_EQ(witness->seen, "");
    RunFrames();
    EXPECT_EQ(witness->seen, "a b ");
    // OnEcho was sent first, but its own message joins the queue during delivery and arrives a
    // frame after a and b.
    RunFrames();
    EXPECT_EQ(witness->seen, "a b echo ");
    EXPECT_TRUE(log.Has("Nobody"));
}

TEST(ModalOverlay, SuspendsTheGameAndSwallowsTheClosingKey) {
    const Ref<BridgeWitness> witness = MakeWitness();
    RunFrames();
    ShowCard();
    EXPECT_FALSE(ModalOverlay::Show(nullptr));
    RunSeconds(1);
    // The card has already paused the game, so this pause and return add no second pair of notes.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(witness->frames, 1);
    // Game time stops at the one frame run before the card, while real time goes on.
    EXPECT_FLOAT_EQ(Time::Now(), TEST_FRAME);
    EXPECT_GT(Time::RealNow(), 1);

    Input::Push(InputEvent::KeyDown(eKey::ESCAPE));
    Input::Push(InputEvent::KeyUp(eKey::ESCAPE));
    RunFrames(3);
    EXPECT_EQ(witness->seen, "shown pause resume closed ");
    // One frame before the card, and two of these three: the frame that closes it does not reach
    // the game. Neither half of the Escape press is noted.
    EXPECT_EQ(witness->frames, 3);
}

TEST(ModalOverlay, OnlyItsCardTakesClicks) {
    const Ref<BridgeWitness> witness = MakeWitness();
    RunFrames();
    ShowCard();
    // Outside the card, which covers x 440 to 840, and over the witness's full-screen button,
    // which must not hear it.
    Click({10, 10});
    EXPECT_TRUE(ModalOverlay::IsShowing());
    Click({640, 360});
    EXPECT_FALSE(ModalOverlay::IsShowing());
    Click({10, 10});
    EXPECT_EQ(witness->seen, "shown pause resume closed click ");
}
