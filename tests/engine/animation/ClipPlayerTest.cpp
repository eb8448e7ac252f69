/*
 * Plays two clips on an object with a child and checks what ClipPlayer writes and which events it
 * sends. Slide runs once over a second, while Spin loops and turns the child. Tracks and events
 * address fields and methods by name, which is why ClipSubject describes its own, and its marks
 * record the order in which events arrive. The expected values rest on frames of 0.02 seconds.
 */
#include "engine/animation/ClipPlayer.h"

#include "support/TestKit.h"

namespace {

/// Something for clips to colour and to call.
class ClipSubject : public Component {
    ENGINE_TYPE(ClipSubject, Component)

public:
    void Note(int mark) { marks.push_back(mark); }

    Color color = Colors::RED;
    std::vector<int> marks;
};

ENGINE_DESCRIBE(ClipSubject, type) {
    type.Field("color", &ClipSubject::color).Method("Note", &ClipSubject::Note);
}

class ClipPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // The json delimiter is needed because the text has a bracket followed by a quote after
        // Note(3, which would end a plain raw string. The events stand out of time order here, yet
        // must be sent in it.
        AddContent("records/Clips/Slide.json", R"json({"type": "AnimationClip",
            "tracks": {"Child/Transform.position.x": [[0, 10], [1, 20]], "Child/Transform.scale": [[0, 0], [1, 2]],
                       "ClipSubject.color.a": [[0, 0], [1, 1]], "Child/SceneObject.active": [[0, false], [0.4, true]]},
            "events": [[1, "ClipSubject.Note(3)"], [0, "ClipSubject.Note(1)"], [0.5, "ClipSubject.Note(2)"]]})json");
        AddContent("records/Clips/Spin.json", R"json({"type": "AnimationClip", "loop": true,
            "tracks": {"Child/Transform.rotation.x": [[0, 0], [1, 360]]},
            "events": [[0.5, "ClipSubject.Note(7)"]]})json");
        const Ref<SceneObject> object = MakeObject(R"({"children": [{"name": "Child", "position": [0, 5, 0]}],
            "components": {"ClipSubject": {}, "ClipPlayer": {"clip": "Clips/Slide", "clips": ["Clips/Spin"]}}})");
        player = object->GetComponent<ClipPlayer>();
        subject = object->GetComponent<ClipSubject>();
        child = &object->Child(0).GetTransform();
    }

    Ref<ClipPlayer> player;
    Ref<ClipSubject> subject;
    Ref<Transform> child;
};

TEST_F(ClipPlayerTest, WritesOnlyTheAddressedPartsAndSendsEachEventOnce) {
    EXPECT_FALSE(player->Play("Unknown"));
    player->Play();
    EXPECT_TRUE(player->IsPlaying("Slide"));
    RunFrames(10);
    // Ten frames are 0.2 seconds, so x is 10 + 0.2 * 10 = 12, while y has no track and keeps its
    // 5. Likewise alpha becomes 0.2 * 255 = 51, or 33 in hex.
    EXPECT_TRUE(IsNear(child->LocalPosition(), {12, 5, 0}, 0.01f));
    EXPECT_TRUE(IsNear(child->LocalScale(), Vector3(0.4f), 0.01f));
    EXPECT_EQ(subject->color.ToHex(), "FF000033");
    // A switch does not blend: it stays off until the key at 0.4.
    EXPECT_FALSE(child->Owner().IsActiveSelf());

    RunSeconds(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(IsNear(child->LocalPosition(), {20, 5, 0}));
    EXPECT_TRUE(child->Owner().IsActiveSelf());
    EXPECT_EQ(subject->marks, (std::vector{1, 2, 3}));
}

TEST_F(ClipPlayerTest, KeepsTheSpeedAndTimeThatWereSetBeforePlay) {
    player->SetSpeed("Slide", -2);
    player->SetNormalisedTime("Slide", 1);
    player->Play("Slide");
    RunFrames(5);
    // Backwards at double speed, 0.1 seconds take the time from 1 to 0.8, hence 18.
    EXPECT_NEAR(child->LocalPosition().x, 18, 0.01f);
    RunSeconds(0.5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(child->LocalPosition().x, 10);

    player->SetSpeed("Slide", 0);
    player->Play();
    RunSeconds(2);
    EXPECT_TRUE(player->IsPlaying());
    // Playing backwards sent the events in reverse. At speed 0 the clip keeps playing at its start
    // without sending the event there again.
    EXPECT_EQ(subject->marks, (std::vector{3, 2, 1}));
}

TEST_F(ClipPlayerTest, LoopsUntilItsObjectIsSwitchedOffAndSamplesOnDemand) {
    player->Play("Spin");
    RunFrames(120);
    // 120 frames are 2.4 seconds: the event at 0.5 is passed twice, and the remaining 0.4 of a
    // turn is 144 degrees.
    EXPECT_EQ(subject->marks, (std::vector{7, 7}));
    EXPECT_LT(Math::Angle(child->LocalRotation(), Math::Euler(144, 0, 0)), 0.5f);

    player->Owner().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    player->Rewind();
    player->Play();
    // Writes the pose at once, with no frame in between. Spin has no position track, so x is 0
    // until here and then takes Slide's first key, 10.
    player->Sample();
    player->Stop();
    EXPECT_EQ(child->LocalPosition().x, 10);
}

TEST(AnimationClip, NamesTheFileOfAFaultyTrack) {
    LogCapture log;
    int number = 0;
    // The faults in turn: an unknown component, an unknown field, a part that a position lacks, no
    // field at all, and keys that go back in time.
    for (const char* track : {R"("Nothing.x": [])", R"("Transform.height": [])", R"("Transform.position.w": [])",
                              R"("Transform": [])", R"("Transform.scale": [[1, 1], [0, 1]])"}) {
        const std::string path = fmt::format("Clips/Faulty{}", ++number);
        AddContent("records/" + path + ".json", fmt::format(R"({{"type": "AnimationClip", "tracks": {{{}}}}})", track));
        EXPECT_FALSE(Resources::Load<AnimationClip>(path)) << track;
        EXPECT_TRUE(log.TookError(path)) << track;
    }
}

} // namespace
